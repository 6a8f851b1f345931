// The program-wide values of the shell, set at start and when a company opens,
// read by every subsystem. This is the one place for global state.
#pragma once

#include <QString>

namespace vorlix::shell {

class TfrmVorlix;
class TdmLookUps;

inline double ScreenScale = 1.0;  // screen pixels per inch / 96, set once at start
inline QString SettingsFolder;    // per-user settings ("Vorlix.ini" lives here)
inline QString SharedDataFolder;  // default parent of company folders; the sample company is "Data"
inline QString PrivateFolder;     // the engine's folder for temporary work
inline QString DatabaseFolder;    // the open company's folder (or server database name)
inline QString UserCountry;       // the user's country name, "unknown" when none
inline bool SecurityActive = false;     // set by the login when "Users.DAT" holds users
inline bool SampleCompanyOpen = false;  // the open company is the sample company

// The normalised short date format and its separator (see TypedDates.h).
inline QString ShortDateFormat = "dd/MM/yyyy";
inline QChar DateSeparator = '/';

inline constexpr const char* kApplicationTitle = "Vorlix Contable";
inline constexpr const char* kApplicationVersion = "2023.0S";  // also the company version stamp
inline constexpr const char* kSampleCompanyName = "Sample Data";

// The main window; nullptr until it is created (and in tests that drive logic only).
inline TfrmVorlix* frmVorlix = nullptr;
// The lookup data module (LookUpsData.h); created at start, after the main window.
inline TdmLookUps* dmLookUps = nullptr;

// Full path of "Vorlix.ini".
inline QString settingsFile() { return SettingsFolder + "/Vorlix.ini"; }

}  // namespace vorlix::shell
