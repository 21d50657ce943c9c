-- The cloud document database of the game: the collection "main", one document per player id.
-- Each document is a JSON object holding the player record's keys and a "userId" text field. The
-- takeover credential lives beside the document in a column of its own, as a bcrypt hash made by
-- pgcrypto. The game's role reads nothing of the table itself: it may only call find_document
-- (the one document of a player id) and find_account (the takeover's look-up, whose password the
-- server checks, answering the one matching document or nothing), so nobody holding the game's
-- connection string can list the players.
--
-- Failed takeover checks are counted per user id; after takeover_max_failures of them within
-- takeover_failure_window the user id is locked for takeover_lockout, during which every check of
-- it answers nothing without looking at the password. The limits and the bcrypt cost are the
-- settings of rvcloud.settings, which an operator may change (UPDATE rvcloud.settings SET ...).
--
-- The game's role is public: its connection string ships with every copy of the game, so whatever
-- it can do, any player can do, and nothing it does may change what another session gets.
--   - It has no password, and a password it gives itself (any role may) is never valid: it comes
--     in only by a way that asks for no password (pg_hba.conf "trust", or a client certificate,
--     for this role and database), so a password it sets admits nobody and locks nobody out.
--   - What it may set on itself (ALTER ROLE rvgame_reader SET ...) are only session defaults; the
--     game's client sends its own values of the settings its calls depend on when it connects,
--     which take precedence, and the functions pin the settings they run under.
--   - It may execute only find_document and find_account (not pgcrypto's functions, which are
--     executable by everyone unless revoked), and reads and writes no table.
--
-- Applied by `rvtool cloud schema URL`, connected as a superuser (or a user that may create
-- schemas, extensions and roles and owns pgcrypto's functions). Running it again changes nothing
-- (the settings an operator chose stay) but takes back what an older set-up gave away.

CREATE SCHEMA IF NOT EXISTS rvcloud;
CREATE EXTENSION IF NOT EXISTS pgcrypto WITH SCHEMA rvcloud;

CREATE TABLE IF NOT EXISTS rvcloud.main (
  id text PRIMARY KEY,
  doc jsonb NOT NULL CHECK (jsonb_typeof(doc) = 'object'),
  credential text  -- crypt(password, gen_salt('bf', bcrypt_cost)); null: the account cannot be taken over
);
CREATE INDEX IF NOT EXISTS main_user_id ON rvcloud.main ((doc ->> 'userId'));

-- One row: the settings of the schema.
CREATE TABLE IF NOT EXISTS rvcloud.settings (
  only_row boolean PRIMARY KEY DEFAULT true CHECK (only_row),
  bcrypt_cost integer NOT NULL DEFAULT 10 CHECK (bcrypt_cost BETWEEN 10 AND 20),
  takeover_max_failures integer NOT NULL DEFAULT 10 CHECK (takeover_max_failures > 0),
  takeover_failure_window interval NOT NULL DEFAULT '15 minutes' CHECK (takeover_failure_window > interval '0'),
  takeover_lockout interval NOT NULL DEFAULT '15 minutes' CHECK (takeover_lockout > interval '0')
);
INSERT INTO rvcloud.settings DEFAULT VALUES ON CONFLICT DO NOTHING;

-- The failed takeover checks of each user id (any text a player typed, whether a document has it
-- or not, so that a lock says nothing about which user ids exist). A row is forgotten once it
-- expires: its failures are out of the window and its lock is over.
CREATE TABLE IF NOT EXISTS rvcloud.takeover_failures (
  user_id text PRIMARY KEY,
  failures integer NOT NULL DEFAULT 0,
  first_failure timestamptz,
  locked_until timestamptz,
  expires_at timestamptz NOT NULL
);
CREATE INDEX IF NOT EXISTS takeover_failures_expiry ON rvcloud.takeover_failures (expires_at);

-- The role the game connects as. Roles belong to the whole cluster: another database may have
-- made it already, maybe at this very moment.
-- No password, and any it sets itself expired already (only CREATEROLE may change VALID UNTIL).
DO $$
BEGIN
  CREATE ROLE rvgame_reader LOGIN NOSUPERUSER NOCREATEDB NOCREATEROLE NOREPLICATION NOBYPASSRLS PASSWORD NULL
    VALID UNTIL '-infinity';
EXCEPTION WHEN duplicate_object OR unique_violation THEN
  NULL;
END
$$;
-- A role an older set-up made, or that gave itself a password, is put right. Only when something
-- differs, and again when another set-up changed the role at the same moment ("tuple concurrently
-- updated"), since set-ups of other databases share it.
DO $$
DECLARE
  stale boolean;
BEGIN
  FOR attempt IN 1..20 LOOP
    BEGIN
      SELECT rolsuper OR rolcreatedb OR rolcreaterole OR rolreplication OR rolbypassrls OR NOT rolcanlogin
             OR rolvaliduntil IS DISTINCT FROM '-infinity'::timestamptz
        INTO stale FROM pg_roles WHERE rolname = 'rvgame_reader';
      IF NOT stale THEN
        -- Only a superuser sees whether the role has a password; anyone else sets it anyway.
        IF has_table_privilege('pg_catalog.pg_authid', 'SELECT') THEN
          SELECT a.rolpassword IS NOT NULL INTO stale FROM pg_authid a WHERE a.rolname = 'rvgame_reader';
        ELSE
          stale := true;
        END IF;
      END IF;
      IF stale THEN
        ALTER ROLE rvgame_reader LOGIN NOSUPERUSER NOCREATEDB NOCREATEROLE NOREPLICATION NOBYPASSRLS PASSWORD NULL
          VALID UNTIL '-infinity';
      END IF;
      RETURN;
    EXCEPTION WHEN internal_error THEN
      PERFORM pg_sleep(0.02 * attempt);
    END;
  END LOOP;
  RAISE EXCEPTION 'the role rvgame_reader is being changed by someone else: apply the schema again';
END
$$;

-- The document of one player id, or no row.
CREATE OR REPLACE FUNCTION rvcloud.find_document(p_id text)
RETURNS TABLE (id text, doc jsonb)
LANGUAGE sql STABLE SECURITY DEFINER
AS $$
  SELECT m.id, m.doc FROM rvcloud.main m WHERE m.id = p_id;
$$;

-- Account look-up of the takeover: the one document whose "userId" is p_user_id, when it is the
-- only one with that user id, has a credential, and p_password matches it. Otherwise no row, and
-- the failure is counted; a locked user id answers no row without a check.
CREATE OR REPLACE FUNCTION rvcloud.find_account(p_user_id text, p_password text)
RETURNS TABLE (id text, doc jsonb)
LANGUAGE plpgsql VOLATILE SECURITY DEFINER
AS $$
DECLARE
  s rvcloud.settings;
  f rvcloud.takeover_failures;
  matches integer;
  stored text;
  found_id text;
  found_doc jsonb;
BEGIN
  IF p_user_id IS NULL OR p_user_id = '' OR p_password IS NULL OR p_password = '' THEN
    RETURN;
  END IF;
  SELECT * INTO s FROM rvcloud.settings;
  DELETE FROM rvcloud.takeover_failures t WHERE t.expires_at < now();
  -- One check of a user id at a time: parallel guesses wait for each other's count.
  LOOP
    SELECT * INTO f FROM rvcloud.takeover_failures t WHERE t.user_id = p_user_id FOR UPDATE;
    EXIT WHEN FOUND;
    INSERT INTO rvcloud.takeover_failures (user_id, expires_at) VALUES (p_user_id, now())
      ON CONFLICT (user_id) DO NOTHING;
  END LOOP;
  IF f.locked_until IS NOT NULL AND f.locked_until > now() THEN
    RETURN;
  END IF;

  -- Exactly one bcrypt check whatever the user id, so the time taken says nothing about which
  -- user ids exist: without one credential to check (no document, several, none set), a hash of
  -- the settings' cost is made and thrown away. A password past bcrypt's 72 bytes matches nothing
  -- (no credential is made of one), but is hashed all the same.
  SELECT count(*) INTO matches FROM rvcloud.main m WHERE m.doc ->> 'userId' = p_user_id;
  IF matches = 1 THEN
    SELECT m.credential INTO stored FROM rvcloud.main m WHERE m.doc ->> 'userId' = p_user_id;
  END IF;
  IF stored IS NULL THEN
    PERFORM crypt(p_password, gen_salt('bf', s.bcrypt_cost));
  ELSIF stored = crypt(p_password, stored) AND octet_length(p_password) <= 72 THEN
    SELECT m.id, m.doc INTO found_id, found_doc FROM rvcloud.main m WHERE m.doc ->> 'userId' = p_user_id;
  END IF;
  IF found_id IS NOT NULL THEN
    DELETE FROM rvcloud.takeover_failures t WHERE t.user_id = p_user_id;
    id := found_id;
    doc := found_doc;
    RETURN NEXT;
    RETURN;
  END IF;

  -- A failure: counted within the window; the last one allowed locks the user id.
  IF f.first_failure IS NULL OR f.first_failure < now() - s.takeover_failure_window THEN
    f.failures := 1;
    f.first_failure := now();
  ELSE
    f.failures := f.failures + 1;
  END IF;
  IF f.failures >= s.takeover_max_failures THEN
    UPDATE rvcloud.takeover_failures t
       SET failures = 0, first_failure = NULL, locked_until = now() + s.takeover_lockout,
           expires_at = now() + s.takeover_lockout
     WHERE t.user_id = p_user_id;
  ELSE
    UPDATE rvcloud.takeover_failures t
       SET failures = f.failures, first_failure = f.first_failure, locked_until = NULL,
           expires_at = f.first_failure + s.takeover_failure_window
     WHERE t.user_id = p_user_id;
  END IF;
END
$$;

-- The operator's: sets (or with a null password removes) the credential of document p_id, hashed
-- at the cost of the settings. Answers whether the document exists. bcrypt reads only the first
-- 72 bytes of a password, so a longer one is refused rather than cut.
CREATE OR REPLACE FUNCTION rvcloud.set_credential(p_id text, p_password text)
RETURNS boolean
LANGUAGE plpgsql VOLATILE
AS $$
BEGIN
  IF octet_length(p_password) > 72 THEN
    RAISE EXCEPTION 'a password of % bytes: bcrypt reads only the first 72', octet_length(p_password);
  END IF;
  UPDATE rvcloud.main
     SET credential = CASE WHEN p_password IS NULL OR p_password = '' THEN NULL
                           ELSE crypt(p_password, gen_salt('bf', (SELECT bcrypt_cost FROM rvcloud.settings))) END
   WHERE id = p_id;
  RETURN FOUND;
END
$$;

-- The functions find pgcrypto where it is installed (rvcloud, or a schema an older set-up chose)
-- and nothing else: no schema a user could put look-alike functions into.
DO $$
DECLARE
  s name;
BEGIN
  SELECT n.nspname INTO s
    FROM pg_extension e JOIN pg_namespace n ON n.oid = e.extnamespace
   WHERE e.extname = 'pgcrypto';
  EXECUTE format('ALTER FUNCTION rvcloud.find_document(text) SET search_path = pg_catalog, %I, pg_temp', s);
  EXECUTE format('ALTER FUNCTION rvcloud.find_account(text, text) SET search_path = pg_catalog, %I, pg_temp', s);
  EXECUTE format('ALTER FUNCTION rvcloud.set_credential(text, text) SET search_path = pg_catalog, %I, pg_temp', s);
END
$$;

REVOKE ALL ON SCHEMA rvcloud FROM PUBLIC;
GRANT USAGE ON SCHEMA rvcloud TO rvgame_reader;
-- The game's role reads no table (an older set-up gave it SELECT on main's id and doc).
REVOKE ALL ON rvcloud.main, rvcloud.settings, rvcloud.takeover_failures FROM PUBLIC, rvgame_reader;
-- Every function is executable by everyone unless revoked: nobody but the owner may run those of
-- the schema (pgcrypto's among them, wherever it is installed), and the game's role only the
-- two look-ups.
REVOKE ALL ON ALL FUNCTIONS IN SCHEMA rvcloud FROM PUBLIC, rvgame_reader;
ALTER DEFAULT PRIVILEGES IN SCHEMA rvcloud REVOKE EXECUTE ON FUNCTIONS FROM PUBLIC;
DO $$
DECLARE
  f regprocedure;
BEGIN
  FOR f IN SELECT d.objid::regprocedure FROM pg_depend d JOIN pg_extension e ON e.oid = d.refobjid
            WHERE e.extname = 'pgcrypto' AND d.classid = 'pg_proc'::regclass AND d.deptype = 'e' LOOP
    EXECUTE format('REVOKE ALL ON FUNCTION %s FROM PUBLIC, rvgame_reader', f);
  END LOOP;
END
$$;
GRANT EXECUTE ON FUNCTION rvcloud.find_document(text) TO rvgame_reader;
GRANT EXECUTE ON FUNCTION rvcloud.find_account(text, text) TO rvgame_reader;

-- What a REVOKE could not take back (run by a user who does not own pgcrypto's functions, it
-- revokes nothing and only warns) fails the whole set-up here, so it is never left half done.
DO $$
DECLARE
  extra text;
BEGIN
  SELECT string_agg(p.oid::regprocedure::text, ', ' ORDER BY 1) INTO extra
    FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
   WHERE n.nspname NOT IN ('pg_catalog', 'information_schema')
     AND has_schema_privilege('rvgame_reader', n.oid, 'USAGE')
     AND has_function_privilege('rvgame_reader', p.oid, 'EXECUTE')
     AND p.oid NOT IN ('rvcloud.find_document(text)'::regprocedure, 'rvcloud.find_account(text, text)'::regprocedure);
  IF extra IS NOT NULL THEN
    RAISE EXCEPTION 'the role rvgame_reader may still execute %: apply the schema as a superuser', extra;
  END IF;
END
$$;
