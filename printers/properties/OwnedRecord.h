#pragma once

#include <memory>
#include <new>
#include <type_traits>
#include <utility>

namespace vuxprt {

/// Lets the marshalling extensions at the record of a properties object.
struct RecordAccess;

/// The record in which a properties object keeps its values. An object whose record could not be allocated lives on
/// without one: it answers fallbacks and ignores changes.
template <class Record>
class OwnedRecord {
public:
    OwnedRecord() : _record(new (std::nothrow) Record) {}
    OwnedRecord(const OwnedRecord& iOther) : _record(iOther ? new (std::nothrow) Record(*iOther._record) : nullptr) {}
    OwnedRecord& operator=(const OwnedRecord& iOther) {
        if (_record && iOther && this != &iOther) *_record = *iOther._record;
        return *this;
    }

    explicit operator bool() const { return _record != nullptr; }
    Record* Pointer() const { return _record.get(); }
    Record* operator->() const { return Pointer(); }

    template <class Value>
    Value Get(Value Record::*iField, std::type_identity_t<Value> iFallback = {}) const {
        return _record ? *_record.*iField : iFallback;
    }

    template <class Value>
    void Set(Value Record::*iField, std::type_identity_t<Value> iValue) {
        if (_record) *_record.*iField = std::move(iValue);
    }

    /// Adds the entries of a stored list behind those that the caller's list has.
    template <class List>
    void AppendList(List Record::*iField, List* ioList) const {
        if (_record && ioList) ioList->Append(*_record.*iField);
    }

    template <class List>
    void SetList(List Record::*iField, const List* iList) {
        if (iList) Set(iField, *iList);
    }

private:
    std::unique_ptr<Record> _record;
};

}  // namespace vuxprt
