#pragma once

#include "host/kernel/settings/SettingStore.h"

/// The file form of a repository, which is meant to be edited by hand too:
///
///     { "values": { "LENGTH": 5, "Groups": ["a", "b"], "Page": { "class": "Form", "fields": { "Width": 210 } } },
///       "locked": ["LENGTH"] }
///
/// A number that is not finite is null for NaN, {"number": "inf"} or {"number": "-inf"}.
namespace vuxhost {

/// True when both values are kept in the same form, whatever their source: NaN is then alike to NaN.
bool IsStoredAlike(const SettingValue& iValue, const SettingValue& iOther);

std::string FormatSettings(const SettingContents& iContents);

/// Nothing when the text is not of that form.
std::optional<SettingContents> ParseSettings(std::string_view iText);

}  // namespace vuxhost
