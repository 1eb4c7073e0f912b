/*
 * Turns a JSON text into sheet records that point to their view records, and passes them to the
 * generator. Both levels are stored in the generator's _viewRecords before DefineViews is called,
 * because the records link to each other by raw pointers.
 */
#include "framework/images/DraftingViews.h"

#include <vector>

#include "framework/generator/VUXPrintGenerator.h"
#include "host/json/VUXJsonValue.h"

namespace {

using ViewRectangle = VUXPrintGenerator::ViewRectangle;

std::vector<ViewRectangle> ReadViews(const VUXJsonValue& iSheet) {
    std::vector<ViewRectangle> views;
    for (const VUXJsonValue& view : iSheet["views"].GetElements()) {
        // Coordinates stay texts, and the braces below fill the record by position: name, x0, y0,
        // x1, y1.
        const VUXJsonValue box = view["boundingRectangle"];
        views.push_back({view["viewName"].GetString(), box["x0"].GetString(), box["y0"].GetString(),
                         box["x1"].GetString(), box["y1"].GetString()});
    }
    return views;
}

}  // namespace

void ReadDraftingViewRectangles(const VUXUnicodeString& iJson, VUXPrintGenerator* ioGenerator) {
    const std::optional<VUXJsonValue> document = VUXJsonValue::Parse(iJson);
    if (!document || !ioGenerator) return;

    // Moving a vector leaves its elements where they are, so the pointers stay good as more records are kept.
    auto& kept = ioGenerator->_viewRecords;
    std::vector<ViewRectangle> sheets;
    for (const VUXJsonValue& sheet : (*document)["sheets"].GetElements()) {
        // The reference is used only within this pass; what the sheet record keeps is the pointer
        // to the elements.
        std::vector<ViewRectangle>& views = kept.emplace_back(ReadViews(sheet));
        ViewRectangle& record = sheets.emplace_back();
        record.name = sheet["sheetName"].GetString();
        record.children = views.data();
        record.childCount = static_cast<int>(views.size());
    }
    // The sheet list goes in last, so two sheets add three vectors: two of views and one of
    // sheets.
    std::vector<ViewRectangle>& keptSheets = kept.emplace_back(std::move(sheets));
    ioGenerator->DefineViews(keptSheets.data(), static_cast<int>(keptSheets.size()));
}
