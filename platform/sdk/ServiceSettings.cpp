// Loading and checking the service identifiers (see ServiceSettings.h).
#include "platform/sdk/ServiceSettings.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/core/Log.h"
#include "platform/store/Assets.h"
#include "platform/store/DataFolder.h"
#include "platform/store/Files.h"

namespace twelve {

namespace {
// Parses the JSON text of the service identifiers and keeps one copy of the result for the whole
// process. Get loads it on first use through Reload, which tries the data folder, then the assets,
// and finally settles for empty settings. Parse judges each value separately, so one bad value is
// dropped with a warning while the others are kept. The copy sits in an optional so that "not
// loaded yet" differs from "loaded but empty".
std::optional<ServiceSettings>& Current() {
  static std::optional<ServiceSettings> s;
  return s;
}

bool AllOf(const std::string& s, size_t length, int (*pred)(int)) {
  // The length is compared first, so an empty text fails for any length above zero. Characters
  // pass as unsigned because the cctype functions are undefined for negative values.
  return s.size() == length && std::all_of(s.begin(), s.end(), [&](unsigned char c) { return pred(c) != 0; });
}
int IsLowerHex(int c) { return std::isdigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
int IsLower(int c) { return c >= 'a' && c <= 'z'; }
int IsLowerOrDigit(int c) { return IsLower(c) || std::isdigit(c); }
int IsAlnum(int c) { return std::isalnum(c); }
bool IsLink(const std::string& s) {
  // Searching backwards from position 0 can match only at the start, which makes this a prefix
  // test. It is case-sensitive.
  return (s.rfind("https://", 0) == 0 || s.rfind("http://", 0) == 0) &&
         std::none_of(s.begin(), s.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7f; });
}

// The text at `path` of the document when it passes `check`; empty (and a log line naming the field) when not.
std::string Field(const nlohmann::json& doc, const std::string& section, const std::string& key,
                  bool (*check)(const std::string&)) {
  const nlohmann::json* v = nullptr;
  // The order of these tests matters: on a const document, operator[] with an absent key is
  // undefined, so contains must come first.
  if (doc.contains(section) && doc[section].is_object() && doc[section].contains(key)) v = &doc[section][key];
  if (!v || !v->is_string()) {
    Log::Warning("Service settings: " + section + "." + key + " is missing");
    return "";
  }
  std::string s = v->get<std::string>();
  if (!check(s)) {
    Log::Warning("Service settings: " + section + "." + key + " has the wrong shape; left empty");
    return "";
  }
  return s;
}
}  // namespace

ServiceSettings ServiceSettings::Parse(const std::string& text) {
  ServiceSettings s;
  // The last argument turns exceptions off. Malformed text gives a discarded value, which is not
  // an object, so the next test catches both bad syntax and a root of another type.
  auto doc = nlohmann::json::parse(text, nullptr, false);
  if (!doc.is_object()) {
    Log::Error("Service settings: the file is not a JSON object; services run without identifiers");
    return s;
  }
  auto unit = [](const std::string& v) { return AllOf(v, 16, IsLowerHex); };
  s.sdkKey = Field(doc, "mediation", "sdk_key", [](const std::string& v) { return AllOf(v, 86, IsAlnum); });
  s.bannerAdUnitId = Field(doc, "mediation", "banner_ad_unit", unit);
  s.interstitialAdUnitId = Field(doc, "mediation", "interstitial_ad_unit", unit);
  s.rewardedAdUnitId = Field(doc, "mediation", "rewarded_ad_unit", unit);
  s.appOpenAdUnitId = Field(doc, "mediation", "app_open_ad_unit", unit);
  s.attributionAppToken =
      Field(doc, "attribution", "app_token", [](const std::string& v) { return AllOf(v, 12, IsLower); });
  if (doc.contains("attribution") && doc["attribution"].is_object() &&
      doc["attribution"].contains("event_tokens") && doc["attribution"]["event_tokens"].is_object()) {
    for (auto& [name, token] : doc["attribution"]["event_tokens"].items()) {
      // The type is tested first because get<std::string> throws on anything but a string. A
      // rejected token gets no entry in the map, not an empty one.
      if (token.is_string() && AllOf(token.get<std::string>(), 6, IsLowerOrDigit))
        s.eventTokens[name] = token.get<std::string>();
      else
        Log::Warning("Service settings: the event token of " + name + " has the wrong shape; left out");
    }
  }
  // IsLink must run first: it guarantees a non-empty text, without which back() would be
  // undefined.
  s.storeHost = Field(doc, "links", "store_host", [](const std::string& v) { return IsLink(v) && v.back() != '/'; });
  s.storeAppId = Field(doc, "links", "store_app_id", [](const std::string& v) {
    return std::all_of(v.begin(), v.end(), [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '_'; });
  });
  s.privacyPolicyUrl = Field(doc, "links", "privacy_policy", IsLink);
  s.otherAppUrl = Field(doc, "links", "other_app", IsLink);
  // Optional: an installation without one exports to the clipboard only.
  if (doc.contains("links") && doc["links"].is_object() && doc["links"].contains("paste_endpoint"))
    s.pasteEndpoint = Field(doc, "links", "paste_endpoint", IsLink);
  return s;
}

void ServiceSettings::Reload() {
  std::string text;
  auto installed = DataFolder::Resolve("services.json");
  // An installed file that cannot be read falls through to the assets. One that is read but does
  // not parse does not: its empty settings are kept.
  if (installed && Files::Exists(*installed) && Files::ReadAll(*installed, text)) {
    Current() = Parse(text);
    return;
  }
  if (Assets::ReadText("config/services.json", text)) {
    Current() = Parse(text);
    return;
  }
  Log::Error("Service settings: no services.json; services run without identifiers");
  // Storing empty settings marks them as loaded, so Get does not search for the files again on
  // every call.
  Current() = ServiceSettings{};
}

const ServiceSettings& ServiceSettings::Get() {
  // Reload sets the optional on every path, so the dereference below is valid.
  if (!Current()) Reload();
  return *Current();
}

void ServiceSettings::Set(const ServiceSettings& settings) { Current() = settings; }

}  // namespace twelve
