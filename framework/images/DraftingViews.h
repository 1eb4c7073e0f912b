#pragma once

class VUXPrintGenerator;
class VUXUnicodeString;

/// Hands the sheets and views of a JSON text to the generator's `DefineViews`, in records that live as long as the
/// generator. A text that is not JSON is ignored; missing keys give empty texts and lists.
///
///     {"sheets": [{"sheetName": "Sheet.1", "views": [
///         {"viewName": "Front", "boundingRectangle": {"x0": "-100", "y0": "0", "x1": "60", "y1": "45"}}]}]}
void ReadDraftingViewRectangles(const VUXUnicodeString& iJson, VUXPrintGenerator* ioGenerator);
