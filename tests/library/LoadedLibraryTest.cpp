/*
 * Loads the built shared library as a program would and checks it from outside: the registration
 * table in one of its sections, the objects and ties that the dictionary can create once it is
 * loaded, the files that loading leaves alone, and the symbols it exports. Load is the way in for
 * the tests that need it in memory, and it does not unload it again. The export test works on the
 * file alone, through nm.
 */
#include <set>
#include <span>
#include <sstream>

#include <dlfcn.h>
#include <gmock/gmock.h>
#include <link.h>

#include "host/kernel/VUXDictionary.h"
#include "host/kernel/VUXRef.h"
#include "tests/support/ProjectPaths.h"
#include "tests/support/Sandbox.h"

namespace {

using namespace vuxtest;

std::string LibraryPath() { return BinaryDirectory() / "libVUXPrt.so"; }

void* Load() {
    // RTLD_NOW resolves every function at once, so an undefined one fails here and not at its
    // first call. There is no matching dlclose: the library stays loaded until the process ends.
    void* library = dlopen(LibraryPath().c_str(), RTLD_NOW);
    EXPECT_NE(library, nullptr) << dlerror();
    return library;
}

/// A section of the loaded library, found through the section headers of its file.
std::span<const VUXRegistration> LoadedSection(void* iLibrary, std::string_view iName) {
    // The section headers are read from the file, since the loader need not map them into memory.
    const std::string file = ReadFile(LibraryPath());
    const auto& header = *reinterpret_cast<const ElfW(Ehdr)*>(file.data());
    const std::span sections(reinterpret_cast<const ElfW(Shdr)*>(file.data() + header.e_shoff), header.e_shnum);
    // Section names are offsets into a string table, which is itself a section whose index is in
    // the header.
    const char* names = file.data() + sections[header.e_shstrndx].sh_offset;

    link_map* loaded = nullptr;
    dlinfo(iLibrary, RTLD_DI_LINKMAP, &loaded);
    for (const auto& section : sections) {
        if (names + section.sh_name != iName) continue;
        // The load address plus the section's address gives the mapped copy, where the loader has
        // already adjusted the pointers. The span refers to that memory, not to the local file
        // contents, and so stays valid after the return.
        return {reinterpret_cast<const VUXRegistration*>(loaded->l_addr + section.sh_addr),
                section.sh_size / sizeof(VUXRegistration)};
    }
    // An unknown section gives an empty span, which the caller notices by its size.
    return {};
}

TEST(LoadedLibrary, ItsSectionHoldsTwentyFourRegistrationsOfOneModuleBetweenNulls) {
    const std::span table = LoadedSection(Load(), "qofom");
    ASSERT_EQ(table.size(), 26u);
    EXPECT_EQ(table.front(), nullptr);
    EXPECT_EQ(table.back(), nullptr);
    // The two nulls count as one value, so 25 distinct values among 26 entries mean that the 24
    // between them are all different and none is null.
    EXPECT_EQ(std::set(table.begin(), table.end()).size(), 25u);
    for (const VUXRegistration enter : table.subspan(1, 24)) {
        const VUXOMModule* module = enter();
        // Each registration must lead to a module whose bounds are the two null entries of this
        // very table.
        EXPECT_EQ(module->GetFirstEntry(), &table.front());
        EXPECT_EQ(module->GetLastEntry(), &table.back());
    }
}

TEST(LoadedLibrary, TheDictionaryCreatesWhatItRegisters) {
    // Needs a process in which no earlier test has called Load, because the library would still be
    // there and its registration with it.
    EXPECT_EQ(VUXCreateExternalObject("VUXPrintEMFGenerator"), nullptr);
    Load();

    for (const char* name : {"VUXPrintQXMLGenerator", "VUXPrintEMFGenerator", "VUXVectorImageRenderImpl"}) {
        // Adopting the new object releases it again at the end of the statement.
        EXPECT_TRUE(VUXAdopt(static_cast<VUXBaseUnknown*>(VUXCreateExternalObject(name)))) << name;
    }
    for (const char* name :
         {"VUXIPrintDraftingInformations", "VUXIPrintDraftingSVGInformations", "VUXIPrintable", "VUXIPrintableDrafting",
          "VUXIPrintables", "VUXIPrintablesDrafting", "VUXIPrinterManager", "VUXIPrtGeneratorProperties",
          "VUXIPrtRasterGeneratorImageInfo", "VUXITranslationService"}) {
        EXPECT_NE(VUXFillDictionary::FindInterface(name), nullptr) << name;
    }

    const char* kMarshalling = "VUXMarshallableCorba";
    const std::pair<const char*, const char*> ties[] = {{"VUXPrintCGMProperties", kMarshalling},
                                                        {"VUXPrintEPSProperties", kMarshalling},
                                                        {"VUXPrintHPGL2Properties", kMarshalling},
                                                        {"VUXPrintHPGLProperties", kMarshalling},
                                                        {"VUXPrintPDFProperties", kMarshalling},
                                                        {"VUXPrintRastProperties", kMarshalling},
                                                        {"VUXPrintImage", "VUXIPrintable"},
                                                        {"VUXPrintSVGImportProperties", kMarshalling},
                                                        {"VUXPrintSVGProperties", kMarshalling},
                                                        {"VUXPublishingSettingsCtl", "VUXIPublishSettingAtt"},
                                                        {"VUXVectorImageRenderImpl", "VUXIVectorImageRender"}};
    for (const auto& [className, interfaceName] : ties) {
        const VUXMetaClass* interface = VUXFillDictionary::FindInterface(interfaceName);
        ASSERT_NE(interface, nullptr) << interfaceName;
        // A tie is looked up by the name of the class together with the identifier of the
        // interface.
        const VUXTieCreator create = VUXFillDictionary::FindTie(className, interface->GetClassId());
        ASSERT_NE(create, nullptr) << className;

        // A tie only holds its object until an operation is called, so any object shows that it can be made.
        const auto object = VUXAdopt(static_cast<VUXBaseUnknown*>(VUXCreateExternalObject("VUXVectorImageRenderImpl")));
        EXPECT_TRUE(VUXAdopt(create(object.Get(), nullptr))) << className;
    }
}

TEST(LoadedLibrary, LoadingAndLeavingTouchNoSettingsAndNoPrinter) {
    // Whoever read one of these would set it aside, and whoever listed the printers would save the defaults at exit.
    for (const char* name : {"Print", "VUXPrintersSettings", "VUXPublishingSettings", "cke", "PLMAttrMarket"}) {
        WriteFile("config/vuxprt/" + std::string(name) + ".json", "damaged");
    }
    // One line with checksum, size and name for each file, sorted because find promises no order.
    // A changed, added or removed file alters the text.
    const std::string listing = "find . -type f -exec cksum {} + | sort";
    const std::string before = RunCommand(listing).output;
    // Done in a child process, since whatever is saved at exit can be seen only after a process
    // has exited.
    InChildProcess([] {
        Load();
        VUXFillDictionary::FindInterface("VUXIPrintable");
    });
    EXPECT_EQ(RunCommand(listing).output, before);
}

TEST(LoadedLibrary, ExportsItsInterfaceAndNothingElse) {
    std::set<std::string> listed;
    std::istringstream list(ReadFile(SourceDirectory() / "tests/library/exports.txt"));
    for (std::string name; list >> name;) listed.insert(name);

    // Of each symbol, the class or free function that it belongs to.
    const std::string owners = "nm -DC --defined-only --format=just-symbols '" + LibraryPath() +
                               "' | sed -E 's/^[A-Za-z -]+ (for|to) //; s/(::|\\(|\\[).*//' | grep -v '^__'";
    // The pipeline reduces each symbol to its owner: "vtable for VUXPrinter" and
    // "VUXPrinter::SetExternal()" both become VUXPrinter, which the set keeps once.
    std::set<std::string> exported;
    std::istringstream lines(RunCommand(owners).output);
    // Read by whole lines, because a demangled name may contain spaces.
    for (std::string name; std::getline(lines, name);) exported.insert(name);
    // Compared as whole sets, so an export missing from the list fails just as a listed name that
    // is no longer exported.
    EXPECT_THAT(exported, testing::ContainerEq(listed));
}

}  // namespace
