// The process manifest as stored in the program: the one manifest, byte for byte.
#include "ProgramResources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// The byte-order mark, then fifteen lines with CR LF between them and none after the last.
const std::string kManifest =
    "\xEF\xBB\xBF"
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    "\r\n"
    R"(<assembly xmlns="urn:schemas-microsoft-com:asm.v1" manifestVersion="1.0">)"
    "\r\n"
    R"(  <trustInfo xmlns="urn:schemas-microsoft-com:asm.v3">)"
    "\r\n"
    R"(    <security>)"
    "\r\n"
    R"(      <requestedPrivileges>)"
    "\r\n"
    R"(        <requestedExecutionLevel level="asInvoker" uiAccess="false"></requestedExecutionLevel>)"
    "\r\n"
    R"(      </requestedPrivileges>)"
    "\r\n"
    R"(    </security>)"
    "\r\n"
    R"(  </trustInfo>)"
    "\r\n"
    R"(  <dependency>)"
    "\r\n"
    R"(    <dependentAssembly>)"
    "\r\n"
    R"(      <assemblyIdentity type="win32" name="Microsoft.Windows.Common-Controls" version="6.0.0.0" )"
    R"(processorArchitecture="x86" publicKeyToken="6595b64144ccf1df" language="*"></assemblyIdentity>)"
    "\r\n"
    R"(    </dependentAssembly>)"
    "\r\n"
    R"(  </dependency>)"
    "\r\n"
    R"(</assembly>)";

// Passes the length explicitly, so a zero byte in the resource would not cut the string short. If
// the resource is missing, the result is an empty string and the comparisons in the tests fail.
std::string StoredManifest() {
    auto bytes = Program().Bytes(24, 1, kEnglishUS);
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

TEST(Manifest, IsTheOnlyManifest) {
    auto inventory = Program().Inventory();
    // Counts entries of type 24 under any name and language, so a second manifest is noticed even
    // where StoredManifest would not look for it.
    auto manifests = std::count_if(inventory.begin(), inventory.end(), [](auto& e) { return e.type == 24; });
    EXPECT_EQ(manifests, 1);
}

// The full comparison in the last test covers these properties too, but a failure here tells which
// one is broken.
TEST(Manifest, Has682BytesWithByteOrderMarkAndCrLfBetweenFifteenLines) {
    std::string manifest = StoredManifest();
    EXPECT_EQ(manifest.size(), 682u);
    EXPECT_EQ(manifest.substr(0, 3), "\xEF\xBB\xBF");
    std::size_t lineFeeds = 0;
    // Each of the two characters needs its own check: the first finds a line feed without a
    // carriage return, the second a carriage return without a line feed. The bounds tests come
    // first in each condition, so neither the first nor the last byte leads to an index outside
    // the string.
    for (std::size_t i = 0; i < manifest.size(); ++i) {
        if (manifest[i] == '\n') {
            ++lineFeeds;
            EXPECT_TRUE(i > 0 && manifest[i - 1] == '\r') << "bare line feed at byte " << i;
        }
        if (manifest[i] == '\r') {
            EXPECT_TRUE(i + 1 < manifest.size() && manifest[i + 1] == '\n')
                << "bare carriage return at " << i;
        }
    }
    // Fifteen lines have fourteen breaks between them. One more after the last line would make it
    // 15.
    EXPECT_EQ(lineFeeds, 14u);
    EXPECT_FALSE(manifest.ends_with("\n"));
}

TEST(Manifest, HoldsExactlyTheExpectedDocument) { EXPECT_EQ(StoredManifest(), kManifest); }

} // namespace
