-- The cloud document database of the game: the collection "main", one document per player id.
-- Each document is a JSON object holding the player record's keys and a "userId" text field. The
-- takeover credential lives beside the document in a column of its own, as a bcrypt hash made by
-- pgcrypto; the game's role can read ids and documents but not that column, and the password is
-- checked by the server in find_account, which answers the one matching document or nothing.
--
-- Applied by `rvtool cloud schema URL`, connected as a user that may create schemas, extensions
-- and roles. Running it again changes nothing.

CREATE SCHEMA IF NOT EXISTS rvcloud;
CREATE EXTENSION IF NOT EXISTS pgcrypto WITH SCHEMA rvcloud;

CREATE TABLE IF NOT EXISTS rvcloud.main (
  id text PRIMARY KEY,
  doc jsonb NOT NULL CHECK (jsonb_typeof(doc) = 'object'),
  credential text  -- crypt(password, gen_salt('bf')); null: the account cannot be taken over
);
CREATE INDEX IF NOT EXISTS main_user_id ON rvcloud.main ((doc ->> 'userId'));

-- The role the game connects as. Roles belong to the whole cluster: another database may have
-- made it already, maybe at this very moment.
DO $$
BEGIN
  CREATE ROLE rvgame_reader LOGIN;
EXCEPTION WHEN duplicate_object OR unique_violation THEN
  NULL;
END
$$;

-- Account look-up of the takeover: the one document whose "userId" is p_user_id, when it is the
-- only one with that user id, has a credential, and p_password matches it. Otherwise no row.
CREATE OR REPLACE FUNCTION rvcloud.find_account(p_user_id text, p_password text)
RETURNS TABLE (id text, doc jsonb)
LANGUAGE plpgsql STABLE SECURITY DEFINER
AS $$
DECLARE
  matches integer;
BEGIN
  IF p_user_id IS NULL OR p_user_id = '' OR p_password IS NULL OR p_password = '' THEN
    RETURN;
  END IF;
  SELECT count(*) INTO matches FROM rvcloud.main m WHERE m.doc ->> 'userId' = p_user_id;
  IF matches <> 1 THEN
    RETURN;
  END IF;
  RETURN QUERY
    SELECT m.id, m.doc FROM rvcloud.main m
    WHERE m.doc ->> 'userId' = p_user_id
      AND m.credential IS NOT NULL
      AND m.credential = crypt(p_password, m.credential);
END
$$;

-- The operator's: sets (or with a null password removes) the credential of document p_id.
-- Answers whether the document exists.
CREATE OR REPLACE FUNCTION rvcloud.set_credential(p_id text, p_password text)
RETURNS boolean
LANGUAGE plpgsql VOLATILE
AS $$
BEGIN
  UPDATE rvcloud.main
     SET credential = CASE WHEN p_password IS NULL OR p_password = '' THEN NULL
                           ELSE crypt(p_password, gen_salt('bf')) END
   WHERE id = p_id;
  RETURN FOUND;
END
$$;

-- Both functions find pgcrypto where it is installed (rvcloud, or a schema an older set-up chose)
-- and nothing else: no schema a user could put look-alike functions into.
DO $$
DECLARE
  s name;
BEGIN
  SELECT n.nspname INTO s
    FROM pg_extension e JOIN pg_namespace n ON n.oid = e.extnamespace
   WHERE e.extname = 'pgcrypto';
  EXECUTE format('ALTER FUNCTION rvcloud.find_account(text, text) SET search_path = pg_catalog, %I, pg_temp', s);
  EXECUTE format('ALTER FUNCTION rvcloud.set_credential(text, text) SET search_path = pg_catalog, %I, pg_temp', s);
END
$$;

REVOKE ALL ON SCHEMA rvcloud FROM PUBLIC;
GRANT USAGE ON SCHEMA rvcloud TO rvgame_reader;
REVOKE ALL ON rvcloud.main FROM PUBLIC, rvgame_reader;
GRANT SELECT (id, doc) ON rvcloud.main TO rvgame_reader;
REVOKE ALL ON FUNCTION rvcloud.find_account(text, text) FROM PUBLIC;
GRANT EXECUTE ON FUNCTION rvcloud.find_account(text, text) TO rvgame_reader;
REVOKE ALL ON FUNCTION rvcloud.set_credential(text, text) FROM PUBLIC;
