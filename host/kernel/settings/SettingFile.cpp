/*
 * Turns the contents of a repository into JSON text and back. FormatSettings writes each value
 * through the ToJson overload for its type, and ParseSettings tells the types apart again by the
 * shape of the JSON, since the file names none. Keys, field names and texts pass through Escaped
 * on the way out and Unescaped on the way in. The reading helpers let the JSON library throw on a
 * wrong shape, and ParseSettings turns that into an empty result.
 */
#include "host/kernel/settings/SettingFile.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "host/kernel/VUXUtf8.h"

namespace vuxhost {
namespace {

using Json = nlohmann::ordered_json;

/// JSON holds only well-formed text, so other bytes travel as the last 256 private-use code points.
constexpr char32_t kFirstEscape = 0x10FF00;

// A real character from U+10FF00 up is escaped byte by byte too, or Unescaped would take it for an
// escape. A lone byte 0xE9 becomes U+10FFE9, while U+10FF41 becomes four escapes, one for each
// byte of its UTF-8 form.
std::string Escaped(std::string_view iBytes) {
    std::string text;
    ForEachCharacter(iBytes, [&](Utf8Character iCharacter, std::string_view iItsBytes) {
        if (iCharacter.IsWellFormed() && iCharacter.codePoint < kFirstEscape) {
            text += iItsBytes;
        } else {
            for (const unsigned char byte : iItsBytes) AppendUtf8(text, kFirstEscape + byte);
        }
    });
    return text;
}

std::string Unescaped(const std::string& iText) {
    std::string bytes;
    ForEachCharacter(iText, [&](Utf8Character iCharacter, std::string_view iItsBytes) {
        if (iCharacter.codePoint < kFirstEscape) {
            bytes += iItsBytes;
        } else {
            // One escape gives back one byte: U+10FFE9 less 0x10FF00 is 0xE9.
            bytes += static_cast<char>(iCharacter.codePoint - kFirstEscape);
        }
    });
    return bytes;
}

/// JSON has no infinities and null stands for NaN, so an infinity is kept as {"number": "inf"} or {"number": "-inf"}.
/// No value of another type looks like that, and a reader that does not know the form refuses the file rather than
/// take it for some other number.
constexpr const char* kNumberField = "number";
constexpr std::string_view kInfinity = "inf";
constexpr std::string_view kMinusInfinity = "-inf";

Json ToJson(double iNumber) {
    if (std::isinf(iNumber)) return Json::object({{kNumberField, iNumber > 0 ? kInfinity : kMinusInfinity}});
    // A whole number that fits is written without a fraction, 5.0 as 5. NaN never equals its own
    // trunc, so it stays a double, which dump writes as null.
    return VUXFitsInt(iNumber) && iNumber == std::trunc(iNumber) ? Json(VUXToInt(iNumber)) : Json(iNumber);
}

Json ToJson(const std::string& iText) { return Escaped(iText); }

template <class T>
Json ToJson(const std::vector<T>& iValues) {
    Json array = Json::array();
    for (const T& value : iValues) array.push_back(ToJson(value));
    // A single value stands bare, {5} as 5, and ValuesOf makes a list of one from it again. An
    // empty list stays [] for numbers and texts alike, and ValueOf reads that as numbers.
    return iValues.size() == 1 ? array.front() : array;
}

Json ToJson(const SettingObject& iObject) {
    Json fields = Json::object();
    for (const auto& [name, field] : iObject.fields) {
        fields[Escaped(name)] = std::visit([](const auto& iField) { return ToJson(iField); }, field);
    }
    return {{"class", iObject.className}, {"fields", fields}};
}

/// NaN is written as null.
double NumberOf(const Json& iJson) {
    if (iJson.is_null()) return NAN;
    if (iJson.is_object()) {
        // An object without this field makes at throw, and a field that is no text makes get_ref
        // throw.
        const auto& text = iJson.at(kNumberField).get_ref<const std::string&>();
        if (text == kInfinity) return INFINITY;
        if (text == kMinusInfinity) return -INFINITY;
    }
    return iJson.get<double>();  // Fails on any other object.
}

std::string TextOf(const Json& iJson) { return Unescaped(iJson.get<std::string>()); }

SettingObject ObjectOf(const Json& iJson) {
    SettingObject object{TextOf(iJson.at("class")), {}};
    for (const auto& [name, field] : iJson.at("fields").get_ref<const Json::object_t&>()) {
        if (field.is_string()) {
            object.fields[Unescaped(name)] = TextOf(field);
        } else {
            object.fields[Unescaped(name)] = NumberOf(field);
        }
    }
    return object;
}

template <class Convert>
auto ValuesOf(const Json& iJson, Convert iConvert) {
    std::vector<decltype(iConvert(iJson))> values;
    if (!iJson.is_array()) return decltype(values){iConvert(iJson)};
    for (const Json& item : iJson) values.push_back(iConvert(item));
    return values;
}

SettingValue ValueOf(const Json& iJson) {
    // A stored object keeps its fields one level down, so a field named "number" cannot make it
    // pass for an infinity.
    if (iJson.is_object() && !iJson.contains(kNumberField)) return ObjectOf(iJson);
    // The first element settles the type of the whole list. In ["a", 5] TextOf then throws on the
    // 5, and the file is refused.
    const Json& first = iJson.is_array() && !iJson.empty() ? iJson.front() : iJson;
    if (first.is_string()) return ValuesOf(iJson, TextOf);
    return ValuesOf(iJson, NumberOf);
}

Json ToJson(const SettingValue& iValue) {
    return std::visit([](const auto& iValues) { return ToJson(iValues); }, iValue);
}

}  // namespace

bool IsStoredAlike(const SettingValue& iValue, const SettingValue& iOther) {
    return ToJson(iValue).dump() == ToJson(iOther).dump();
}

std::string FormatSettings(const SettingContents& iContents) {
    // ParseSettings insists on "values", so it is there even without settings. "locked" appears
    // only with the first locked key, when push_back turns a null into an array.
    Json file = {{"values", Json::object()}};
    for (const auto& [key, value] : iContents.settings) {
        file["values"][Escaped(key)] = ToJson(value);
    }
    for (const std::string& key : iContents.locked) file["locked"].push_back(Escaped(key));
    return file.dump(2) + '\n';
}

std::optional<SettingContents> ParseSettings(std::string_view iText) try {
    const Json file = Json::parse(iText);
    SettingContents contents;
    for (const auto& [key, value] : file.at("values").get_ref<const Json::object_t&>()) {
        contents.settings.push_back({Unescaped(key), ValueOf(value)});
    }
    for (const Json& key : file.value("locked", Json::array())) contents.locked.insert(TextOf(key));
    return contents;
} catch (const Json::exception&) {
    // One bad value drops all that was gathered before it. The store takes this result for damage
    // and may move the file aside.
    return std::nullopt;
}

}  // namespace vuxhost
