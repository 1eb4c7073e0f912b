/*
 * Keeps the process's interfaces, ties and factories in shared lists and answers lookups from
 * them. Constructing a module only queues it; the next lookup goes through CompleteEntries, which
 * runs the queued registration functions, and these fill the lists through the Register overloads.
 */
#include "host/kernel/VUXDictionary.h"

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/kernel/VUXImmortal.h"

namespace {

struct TieEntry {
    std::string className;
    IID id;
    VUXTieCreator create;
};

struct FactoryEntry {
    std::string className;
    std::string libraryName;
    VUXFactory create;
};

struct Dictionary {
    std::vector<const VUXOMModule*> pendingModules;
    std::vector<const VUXMetaClass*> interfaces;
    std::vector<TieEntry> ties;
    std::vector<FactoryEntry> factories;
};

Dictionary& Entries() { return VUXImmortal<Dictionary>(); }

/// The dictionary, once every loaded module has made its entries.
Dictionary& CompleteEntries() {
    Dictionary& dictionary = Entries();
    // The queue is emptied before any function runs, so a registration that itself looks something
    // up does not start the same modules again.
    for (const VUXOMModule* module : std::exchange(dictionary.pendingModules, {})) {
        // The span begins on the leading null entry and stops short of the trailing one, hence the
        // null test.
        for (const VUXRegistration enter : std::span(module->GetFirstEntry(), module->GetLastEntry())) {
            if (enter) enter();
        }
    }
    return dictionary;
}

// Searches from the back, so the newest match wins. The pointer leads into the vector and holds
// only until an entry is added.
template <class Entry, class Predicate>
const Entry* FindLatest(const std::vector<Entry>& iEntries, Predicate iMatches) {
    const auto found = std::find_if(iEntries.rbegin(), iEntries.rend(), iMatches);
    return found == iEntries.rend() ? nullptr : &*found;
}

std::string_view TextOf(const char* iText) { return iText ? iText : ""; }

}  // namespace

VUXOMModule::VUXOMModule(const VUXRegistration* iFirst, const VUXRegistration* iLast) : _first(iFirst), _last(iLast) {
    Entries().pendingModules.push_back(this);
}

// A module destroyed while still queued must leave the list, or the next lookup would read through
// a dangling pointer.
VUXOMModule::~VUXOMModule() { std::erase(Entries().pendingModules, this); }

void VUXFillDictionary::Register(const IID&, const VUXMetaClass* iInterface) {
    Entries().interfaces.push_back(iInterface);
}

void VUXFillDictionary::Register(const VUXMetaClass* iClass, const VUXMetaClass* iInterface, VUXTieCreator iCreator,
                                 void*, int) {
    // FindTie compares names exactly, so an extension's tie is filed under the class it extends.
    const bool extends = iClass->GetKind() == VUXClassKind::DataExtension;
    const char* className = extends ? iClass->GetExtendedClassName() : iClass->IsA();
    Entries().ties.push_back({className, iInterface->GetClassId(), iCreator});
    Register(iInterface->GetClassId(), iInterface);
}

void VUXFillDictionary::Register(const char* iClassName, const char* iLibraryName, VUXFactory iFactory) {
    Entries().factories.push_back({iClassName, std::string(TextOf(iLibraryName)), iFactory});
}

const VUXMetaClass* VUXFillDictionary::FindInterface(const char* iName) {
    const auto& interfaces = CompleteEntries().interfaces;
    const auto found = std::ranges::find(interfaces, TextOf(iName), &VUXMetaClass::IsA);
    return found == interfaces.end() ? nullptr : *found;
}

VUXTieCreator VUXFillDictionary::FindTie(const char* iClassName, const IID& iId) {
    const TieEntry* entry = FindLatest(CompleteEntries().ties, [&](const TieEntry& iEntry) {
        return iEntry.id == iId && iEntry.className == TextOf(iClassName);
    });
    return entry ? entry->create : nullptr;
}

void* VUXCreateExternalObject(const char* iClassName, const char*, const char* iLibraryName, void* iArgument) {
    const std::string_view library = TextOf(iLibraryName);
    const FactoryEntry* entry = FindLatest(CompleteEntries().factories, [&](const FactoryEntry& iEntry) {
        // When two libraries entered the same class, an empty library name takes the later entry.
        return iEntry.className == TextOf(iClassName) && (library.empty() || iEntry.libraryName == library);
    });
    return entry && entry->create ? entry->create(iArgument) : nullptr;
}
