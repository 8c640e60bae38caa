// The registry-style keys under which the program keeps its settings. Values are read and written
// through objectstore::TRegistryHelper (core/objectstore/registry_helper.h): HKEY_CURRENT_USER is
// the user's INI file, HKEY_LOCAL_MACHINE the machine-wide one, which the program only reads.
#pragma once

namespace app {

// The program: "Language" (user), "InstallLanguage" and "InstallType" (machine).
inline constexpr char kKeyVyx[] = "Software\\Vyx";
// The options of the screw program: "Design", "Attachment", "Screw_Filter", "ReportLogo",
// "ReportType".
inline constexpr char kKeyScrew[] = "Software\\Vyx\\Screw";
// The update client's settings.
inline constexpr char kKeyUpdate[] = "Software\\Vyx\\Update";
// Usage statistics: "NoUpload" and "ServerUrl" (machine), "User" (user).
inline constexpr char kKeyStats[] = "Software\\KRV\\Stats";

} // namespace app
