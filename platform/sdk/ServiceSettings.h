// The installation's service identifiers: the ad-mediation SDK key, the ad unit ids, the attribution app
// token and event tokens, and the store and policy links. They are never in the source and never
// written to the log: they come from services.json in the data folder when the installation has one,
// else from the checked-in placeholders in assets/config/services.json.
#pragma once

#include <map>
#include <string>

namespace twelve {

struct ServiceSettings {
  std::string sdkKey;                // 86 letters and digits
  std::string bannerAdUnitId;        // 16 hexadecimal digits each
  std::string interstitialAdUnitId;
  std::string rewardedAdUnitId;
  std::string appOpenAdUnitId;
  std::string attributionAppToken;   // 12 lower-case letters
  std::map<std::string, std::string> eventTokens;  // event name -> 6 lower-case letters and digits
  std::string storeHost;             // "https://..." without a trailing slash
  std::string storeAppId;
  std::string privacyPolicyUrl;
  std::string otherAppUrl;
  std::string pasteEndpoint;  // optional: where the chess engine screen's export sends a game ("https://...")

  // Loaded on first use.
  static const ServiceSettings& Get();
  // Replaces what Get returns (tests; a reload after the data folder changed).
  static void Set(const ServiceSettings& settings);
  static void Reload();
  // Reads the settings text; a value of the wrong shape is left empty with a log line that names the
  // field but never shows the value.
  static ServiceSettings Parse(const std::string& text);
};

}  // namespace twelve
