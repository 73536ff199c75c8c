// The rules the news panel applies to what a service sends: entries, click actions, picture
// cache names and the addresses it builds.

#include <gtest/gtest.h>

#include <string>

#include "dialog/news/NewsPanelAddresses.h"
#include "dialog/news/NewsPanelEntries.h"
#include "settings/texts/Texts.h"

namespace tidepane {
namespace {

// Items are separated by ";" and each splits at its first ":" only, so later colons in an address
// stay in the value. An item without a colon, or with nothing after it, reads as empty.
TEST(NewsPanelRulesTest, GetEntriesSplitsEachItemAtItsFirstColonOnly) {
    const SlotEntries entries =
        GetEntries("Image:http://h:81/a.png;noColon;Standard:URL;URL:https://h/x?t=1:2;url:second;Empty:");
    EXPECT_EQ(entries.Value("Image"), "http://h:81/a.png");
    EXPECT_EQ(entries.Value("URL"), "https://h/x?t=1:2") << "the first of two keys counts, in any letter case";
    EXPECT_EQ(entries.Value("standard"), "URL");
    EXPECT_EQ(entries.Value("Empty"), "");
    EXPECT_EQ(entries.Value("noColon"), "");
}

// Only a Standard of exactly "URL" with an http or https address that has a host opens an address.
// Other schemes, a bare path, an empty host, a different or lower-case Standard, and an empty
// string all give Nothing. Standard MotifFolder gives its own action, which carries no address.
TEST(NewsPanelRulesTest, ASlotOpensOnlyWebAddresses) {
    struct Case {
        const char* entries;
        SlotAction::Kind kind;
        const char* address;
    };
    const Case cases[] = {
        {"Standard:URL;URL:https://example.org/a:b", SlotAction::Kind::OpenAddress, "https://example.org/a:b"},
        {"Standard:URL;URL:http://example.org:8080/", SlotAction::Kind::OpenAddress, "http://example.org:8080/"},
        {"Standard:URL;URL:mailto:a@b.example?attach=/etc/passwd&body=hi", SlotAction::Kind::Nothing, ""},
        {"Standard:URL;URL:javascript:alert(1)", SlotAction::Kind::Nothing, ""},
        {"Standard:URL;URL:file:///etc/passwd", SlotAction::Kind::Nothing, ""},
        {"Standard:URL;URL:/usr/bin/xterm", SlotAction::Kind::Nothing, ""},
        {"Standard:URL;URL:http:///no-host", SlotAction::Kind::Nothing, ""},
        {"Standard:Link;URL:https://example.org/", SlotAction::Kind::Nothing, ""},
        {"Standard:url;URL:https://example.org/", SlotAction::Kind::Nothing, ""},
        {"", SlotAction::Kind::Nothing, ""},
        {"Standard:MotifFolder", SlotAction::Kind::OpenMotifFolder, ""},
    };
    for (const Case& c : cases) {
        const SlotAction action = ActionOf(c.entries);
        EXPECT_EQ(action.kind, c.kind) << c.entries;
        EXPECT_EQ(action.address, c.address) << c.entries;
    }
}

// A name is built only when the address path ends in a picture extension: "Slot", the slot number,
// then the extension in lower case, as .png, .jpeg and .gif show. Any of these gives an empty
// name: a slash after the dot, a query, dot-dot segments, an unknown extension, or a dot with
// nothing after it.
TEST(NewsPanelRulesTest, PictureCacheNamesTakeOnlyAPictureExtension) {
    struct Case {
        const char* address;
        const char* name;
    };
    const Case cases[] = {
        {"http://h/pictures/one.png", "Slot2.png"},
        {"http://h/pictures/one.JPEG", "Slot2.jpeg"},
        {"http://h/pictures/one.gif", "Slot2.gif"},
        {"http://h/run.sh", ""},
        {"http://h/motif.mtp", ""},
        {"http://h/settings.ini", ""},
        {"http://h/a.png/../../../outside", ""},
        {"http://h/a.png?x=/../../escaped", ""},
        {"http://h/a.p/ng", ""},
        {"http://h/a.png?size=2", ""},
        {"http://h/a.tiffff", ""},
        {"http://h/picture", ""},
        {"http://h/a.", ""},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(SlotPictureName(2, c.address), c.name) << c.address;
}

// An address with only a host gets the standard path with the version, while one with its own path
// keeps that path. User and password are dropped. An empty address, one without a scheme, or one
// with a scheme other than http or https builds no request address.
TEST(NewsPanelRulesTest, RequestsGoToAWebServiceOnItsPathOrTheStandardOne) {
    struct Case {
        const char* serviceAddress;
        const char* requestAddress;
    };
    const Case cases[] = {
        {"http://127.0.0.1:8080", "http://127.0.0.1:8080/updatepanel/tidepane/1.7.1/updatepanel.php"},
        {"https://news.example.org/", "https://news.example.org/updatepanel/tidepane/1.7.1/updatepanel.php"},
        {"https://news.example.org/our/feed.php", "https://news.example.org/our/feed.php"},
        {"http://user:secret@h/", "http://h/updatepanel/tidepane/1.7.1/updatepanel.php"},
        {"", ""},
        {"news.example.org", ""},
        {"ftp://news.example.org/", ""},
        {"file:///tmp/slots", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(ServiceRequestAddress(c.serviceAddress), c.requestAddress) << c.serviceAddress;
}

// The page sits on the service's host and port beside its path. German is named update_de and
// Italian falls to update_en. With no service address there is no page.
TEST(NewsPanelRulesTest, TheUpdatePageNamesTheLanguageAndTheVersion) {
    EXPECT_EQ(UpdatePageAddress("http://h:81/x.php", kLanguageGerman, "1.0.0"),
              "http://h:81/update_de.php?product=Tidepane&version=1.0.0");
    EXPECT_EQ(UpdatePageAddress("http://h:81/x.php", kLanguageItalian, "1.0.0"),
              "http://h:81/update_en.php?product=Tidepane&version=1.0.0");
    EXPECT_EQ(UpdatePageAddress("", kLanguageEnglish, "1.0.0"), "");
}

}  // namespace
}  // namespace tidepane
