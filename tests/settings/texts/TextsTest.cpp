/*
 * Tests the text tables through SetLanguage and GetText, which share the current language as
 * global state. Every helper and test therefore sets its language before any lookup. The tests
 * check which numbers each language fills, that German, English and Italian cover the same
 * numbers, and some exact captions. They also check that numbers outside the tables, or languages
 * without a table, give empty text.
 */
#include "settings/texts/Texts.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace tidepane {
namespace {

using Ranges = std::initializer_list<std::pair<int, int>>;

// Expands inclusive ranges into a set; for example {{1, 3}, {5, 5}} gives {1, 2, 3, 5}.
std::set<int> NumbersIn(Ranges ranges) {
    std::set<int> numbers;
    for (const auto& [first, last] : ranges)
        for (int n = first; n <= last; ++n) numbers.insert(n);
    return numbers;
}

// Switches to the language and collects each number from 0 to last whose text is non-empty. That
// language stays set afterwards.
std::set<int> NumbersPresent(std::int32_t language, int last = 999) {
    SetLanguage(language);
    std::set<int> numbers;
    for (int n = 0; n <= last; ++n)
        if (!GetText(n).empty()) numbers.insert(n);
    return numbers;
}

TEST(Texts, EachLanguageHoldsExactlyItsNumbers) {
    // The ranges hold 143 + 100 + 18 + 3 + 8 + 2 + 5 + 4 = 283 numbers, which the assertion checks
    // before the set is used.
    const auto germanAndEnglish =
        NumbersIn({{1, 143}, {149, 248}, {259, 276}, {680, 682}, {900, 907}, {950, 951}, {960, 964}, {980, 983}});
    ASSERT_EQ(germanAndEnglish.size(), 283u);

    EXPECT_EQ(NumbersPresent(kLanguageGerman), germanAndEnglish);
    EXPECT_EQ(NumbersPresent(kLanguageEnglish), germanAndEnglish);
    EXPECT_EQ(NumbersPresent(kLanguageItalian), germanAndEnglish) << "Italian has a text of its own for each";
    // Languages 0 and 4 have no table, so no number is present for them.
    EXPECT_TRUE(NumbersPresent(0).empty());
    EXPECT_TRUE(NumbersPresent(4).empty());
}

// Each window shows one language at a time, so no text may be missing from any table.
TEST(Texts, EveryTextExistsInEveryLanguage) {
    // Scanning up to 9999 also takes in the texts from 1000 on, so the count must exceed the 283
    // found below 1000.
    const std::set<int> english = NumbersPresent(kLanguageEnglish, 9999);
    ASSERT_GT(english.size(), 283u) << "the program's own texts count as well";
    EXPECT_EQ(NumbersPresent(kLanguageGerman, 9999), english);
    EXPECT_EQ(NumbersPresent(kLanguageItalian, 9999), english);
}

struct TextCase {
    int number;
    const char* text;
};

void ExpectTexts(std::int32_t language, std::initializer_list<TextCase> cases) {
    SetLanguage(language);
    for (const auto& c : cases) EXPECT_EQ(GetText(c.number), c.text) << "text " << c.number;
}

TEST(Texts, OwnTextsFromOneThousandOnAreInEveryLanguageApartFromTheDesignedOnes) {
    for (const std::int32_t language : {kLanguageGerman, kLanguageEnglish, kLanguageItalian}) {
        SetLanguage(language);
        // Texts 1000 to 1013 must exist in all three languages.
        for (int n = 1000; n <= 1013; ++n) EXPECT_FALSE(GetText(n).empty()) << "language " << language << " text " << n;
    }
    // Text 1000 of German is not entry 2000, English text 0 (which does not exist).
    SetLanguage(kLanguageGerman);
    EXPECT_EQ(GetText(1000), "Änderungen speichern?");
    EXPECT_EQ(GetText(1), "Hintergrundbild:");
    SetLanguage(kLanguageEnglish);
    EXPECT_EQ(GetText(1000), "Save changes?");
    // -1000 and 10000 both read empty.
    EXPECT_EQ(GetText(-1000), "");
    EXPECT_EQ(GetText(10000), "");
}

TEST(Texts, GermanTextsAreTheDesignedCaptions) {
    // Exact German captions, including the & markers, umlauts and the ® sign.
    ExpectTexts(kLanguageGerman, {
        {1, "Hintergrundbild:"}, {3, "Punkt entfernen"}, {6, "Wellenamplitude:"},
        {7, "Wellenanzahl:"}, {8, "Wellenrichtung:"}, {9, "Welleneffekt:"}, {10, "Wellenfrequenz:"},
        {12, "Punkt hinzufügen"}, {16, "&Framerate anzeigen"}, {23, "&Durchsuchen..."},
        {24, "&Info..."}, {25, "&OK"}, {26, "&Abbrechen"}, {30, "oben"}, {31, "unten"},
        {32, "weniger"}, {33, "mehr"}, {34, "schwächer"}, {35, "stärker"}, {36, "schneller"},
        {37, "langsamer"}, {38, "Profil laden..."}, {39, "Profil speichern..."},
        {40, "Nicht alle Punkte können gelöscht werden"},
        {41, "Es wurde zu diesem Hintergrundbild eine Profildatei gefunden."},
        {42, "Möchten Sie diese Profildatei ebenfalls laden?"},
        {43, "Diese Datei existiert bereits."}, {44, "Überschreiben?"},
        {45, "Es konnte kein Punkt hinzugefügt werden."},
        {46, "Neue Punkte können nur zwischen zwei bestehenden eingefügt werden."},
        {54, "Die Abmessungen des Desktops konnten nicht bestimmt werden."},
        {55, "Das Snapshot konnte nicht erstellt werden."},
        {56, "Fehlerhafter Pfad oder fehlerhafte Bilddatei."}, {63, "Profildatei laden"},
        {64, "korvani® tidepane Profildatei"}, {65, "Profildatei speichern"},
        {66, "Hintergrundbild wählen"}, {68, "Alle Dateien"}, {69, "Bitte warten..."},
        {73, "korvani® tidepane - Einstellungen"}, {93, "zufällig"}, {110, "Werkzeug:"},
        {111, "Pfade:"}, {112, "Wellenglättung"}, {115, "maximiert"}, {116, "proportional"},
        {117, "Farbe..."}, {122, "Sek."}, {130, "Abspielen"}, {131, "Stoppen"},
        {132, "Hintergrundmusik:"}, {133, "Musikdatei:"}, {134, "Hintergrundmusik auswählen"},
        {135, "Alle Sounddateien"}, {136, "Titel:"}, {137, "Interpret:"}, {138, "Dauer:"},
        {139, "Album:"}, {140, "Jahr:"}, {141, "kein ID3v2 Tag"},
        {143, "Mehr als 15 Pfade sind nicht möglich!"},
        {149, "Bitte warten...\n\nUpdates werden gesucht!"}, {150, "Keine Internet-Verbindung"},
        {151, "Heute nicht mehr prüfen!"}, {154, "Live-Vorschau"},
        {160, "Wirklich alle Pfade löschen?"}, {164, "Effekt:"}, {168, "Schnee"},
        {169, "Anfang"}, {170, "Ende"}, {171, "Flächengruppe"}, {172, "Schnee-Effekt:"},
        {173, "Schneeflocken-Anzahl:"}, {174, "Fallgeschwindigkeit:"}, {175, "Verwirbelung:"},
        {176, "Fallrichtung:"}, {177, "Schneehöhe:"}, {178, "Transparenz:"},
        {190, "Einstellungen"}, {191, "Pfadfläche auswählen:"},
        {193, "Wenn alle Flächen gruppiert werden,"},
        {194, "gehen individuelle Flächen-Einstellungen"}, {195, "verloren!"},
        {196, "Durchführen?"}, {197, "sortiert"}, {198, "Hintergrund wechseln:"},
        {201, "Bläschen-Anzahl:"}, {202, "Steiggeschwindigkeit:"}, {203, "Verwirbelung:"},
        {204, "Steigrichtung:"}, {205, "Lebensdauer:"}, {206, "Transparenz:"},
        {207, "Bläschen-Effekt:"}, {215, "Alle Flächen"}, {219, "Schneeflocken"},
        {220, "Bläschen"}, {221, "Löschen"}, {222, "Ausblenden"}, {223, "Barriere:"},
        {225, "Mystic"}, {226, "Rauch-Effekt:"}, {227, "beschleunigt"},
        {228, "Rauchwolken-Anzahl:"}, {237, "Eigene Farbe verwenden:"}, {240, "Zeile 2:"},
        {247, "Text - Glättung"}, {248, "Textanimation neu starten!"}, {259, "Motiv"},
        {260, "Allgemein"}, {261, "Hintergrund"}, {262, "Wechsel"}, {263, "Musik"},
        {265, "Vollbildschirm (Bildschirmschonermodus)"}, {266, "Teilbildschirm"},
        {269, "Position und Größe ändern"}, {270, "Position und Größe speichern"},
        {271, "Nächstes Motiv!"}, {272, "Beenden"}, {273, "Fensterrahmen automatisch einblenden"},
    });
}

TEST(Texts, EnglishTextsKeepBlanksLineBreaksAndQuotes) {
    // English texts keep leading and trailing blanks (texts 1 and 76), a text of one blank (49),
    // line breaks and embedded double quotes exactly as stored.
    ExpectTexts(kLanguageEnglish, {
        {1, " Background picture: "}, {13, "Fra&merate"}, {23, "&Find..."}, {44, "Overwrite?"},
        {49, " "}, {64, "korvani® tidepane profile"}, {76, "Changes the wave direction. In that direction "},
        {141, "no ID3v2 Tag"}, {149, "Please wait...\n\nSearching for Updates!"},
        {152, "Ripple"}, {167, "Ripples"},
        {189, "'Area group' links all area parts together,\njust as usual in korvani tidepane before version 1.3.0."},
        {248, "Restart text animation!"},
        {274, "Note: If \"Size changeable\" is deactivated, korvani tidepane can only be closed via the context menu (right mouse button)."},
        {276, "The animation has to be quit by the context menu (right mouse button)"},
        {907, "korvani® tidepane is no more \"only\" about ripple animation! You can use the effects ripple, snow, bubbles and mystic (smoke/steam) with your pictures and put more life in these as ever before!"},
    });
}

TEST(Texts, LookupFollowsTheCurrentLanguage) {
    // CurrentLanguage and TextBase report the state SetLanguage leaves: base 0 here, 2000 for
    // English.
    SetLanguage(0);
    EXPECT_EQ(CurrentLanguage(), 0);
    EXPECT_EQ(TextBase(), 0);
    EXPECT_EQ(GetText(41), "");  // entry 41 belongs to no language

    SetLanguage(kLanguageEnglish);
    EXPECT_EQ(CurrentLanguage(), kLanguageEnglish);
    EXPECT_EQ(TextBase(), 2000);
    EXPECT_EQ(GetText(44), "Overwrite?");

    SetLanguage(kLanguageItalian);
    EXPECT_EQ(GetText(54), "La dimensione del Desktop non può essere determinata.");
    EXPECT_EQ(GetText(141), "nessun tag ID3v2");
    // 144 to 148 lie in the gap between the filled ranges, so Italian has no text there either.
    EXPECT_EQ(GetText(144), "");

    SetLanguage(2147483647);  // unchecked, and still a plain miss
    EXPECT_EQ(GetText(41), "");
}

}  // namespace
}  // namespace tidepane
