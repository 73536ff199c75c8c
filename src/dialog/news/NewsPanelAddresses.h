#pragma once
// The addresses the news panel builds: where its requests go, the update page, and the
// cache name of a slot's picture.

#include <string>
#include <string_view>

namespace tidepane {

// The address the requests go to: the service address (http or https, a host, an optional
// port and path) with an empty path or "/" replaced by kNewsServicePath. "" for an empty address
// or one of any other kind.
std::string ServiceRequestAddress(std::string_view serviceAddress);

// The update page on the service's host: "/update", "_de" for German and "_en" otherwise,
// ".php?product=Tidepane&version=" and the version (major.minor.revision). "" while
// ServiceRequestAddress gives "".
std::string UpdatePageAddress(std::string_view serviceAddress, int language, std::string_view version);

// The cache file name of slot's picture: "Slot", the slot number, "." and the extension of the
// picture address in lower case. "" when that extension is not a picture extension of a
// fixed list, so no address can name a file outside the cache or of another kind.
std::string SlotPictureName(int slot, std::string_view pictureAddress);

}  // namespace tidepane
