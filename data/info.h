#pragma once
// RVInfo: the base of a save record class. The derived class builds its defaults on a fresh
// RVMBObject in OnInit; a stored or imported table is loaded over them, and PostLoad fills in
// every default key the loaded table lacks (keys the defaults do not know stay in the record).
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/mb_object.h"

class RVInfo {
 public:
  virtual ~RVInfo() = default;

  // Makes a new RVMBObject in _object, binds the views to it and writes every default key.
  virtual void OnInit() {}
  // Fills the keys the record lacks from a fresh record's defaults, and puts the default in place
  // of a value of another kind than the default's (logged; a cloud document may hold anything); a
  // derived class calls this first and then lets each of its views rebuild itself.
  virtual void PostLoad();
  // A new instance of the same record class on which OnInit has not run (none in the base).
  virtual std::unique_ptr<RVInfo> newObject() const { return nullptr; }

  // Why a stored table cannot be this record, or "" when it can: every default key must be there
  // with a value of the default's kind (a list, a text, or for an integer a number: a cloud import
  // may have left a real). A save that fails this is damaged. A key a later version adds to the
  // defaults is missing from every save written before it, so it must be left out of this check.
  std::string Unfit(const nrbf::Value& stored) const;

  void Save(std::vector<nrbf::Value>& records) { _object->Save(records); }
  // A record read from the save file: OnInit, the table loaded over the defaults, PostLoad.
  void Load(const nrbf::Value& object);
  // A record read from a cloud document: OnInit, the fields normalised, PostLoad.
  void FromDictionary(const nlohmann::json& fields);

  RVMBObject& data() { return *_object; }
  const std::shared_ptr<RVMBObject>& object() const { return _object; }

 protected:
  std::shared_ptr<RVMBObject> _object = std::make_shared<RVMBObject>();
};
