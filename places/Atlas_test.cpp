/*
 * Tests the atlas through its public functions: FindPlaces against the installed city list and
 * name catalogs, FoldToLetters on sample texts, and RoundToArcMinute on single angles. The place
 * tests expect particular cities, states, time zones and populations, so they need the real atlas
 * data on the machine. When a case fails, it prints the whole result list through Names, so a
 * wrong order can be read straight from the message. The reachability test ties FindPlaces to
 * AtlasSize by counting the places found under their own name against the places held.
 */
#include "places/Atlas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>

namespace tarabead::places {
namespace {

// Joins name, state and country with commas; an empty State still leaves both commas, as in "Pune,
// , India", which shows a place without a region at a glance.
std::string Describe(const Place& p) { return p.Name + ", " + p.State + ", " + p.Country; }

// Every found place, each followed by "; ", in the order FindPlaces returned them, for failure
// messages.
std::string Names(const std::vector<Place>& found) {
    std::string s;
    for (const Place& p : found) s += Describe(p) + "; ";
    return s;
}

// The first hit for "pune" must carry every field the birth-details form fills; coordinates pass
// within 0.05 degrees, which is three arc minutes, so small shifts in the listed point still pass.
TEST(FindPlaces, FindsAPlaceWithEverythingTheBirthDetailsNeed) {
    const auto found = FindPlaces("pune");
    ASSERT_FALSE(found.empty());
    const Place& pune = found.front();
    EXPECT_EQ(pune.Name, "Pune");
    EXPECT_EQ(pune.State, "Maharashtra");
    EXPECT_EQ(pune.Country, "India");
    EXPECT_EQ(pune.CountryCode, "IN");
    EXPECT_EQ(pune.TimeZone, "Asia/Kolkata");
    EXPECT_NEAR(pune.Latitude, 18.52, 0.05);
    EXPECT_NEAR(pune.Longitude, 73.86, 0.05);
    EXPECT_GT(pune.Population, 1'000'000u);
}

// Each typed form must put the accented place first: lower case, upper case, the accented spelling
// itself, extra blanks, and a hyphenated name typed with blanks or with hyphens all fold to the
// same letters.
TEST(FindPlaces, IgnoresCaseAccentsAndPunctuation) {
    struct Case {
        const char* typed;
        const char* name;
        const char* country;
    } cases[] = {
        {"sao paulo", "São Paulo", "Brazil"},
        {"SÃO PAULO", "São Paulo", "Brazil"},
        {"  Sao   Paulo ", "São Paulo", "Brazil"},
        {"bogota", "Bogotá", "Colombia"},
        {"BOGOTA", "Bogotá", "Colombia"},
        {"Bogotá", "Bogotá", "Colombia"},
        {"medellin", "Medellín", "Colombia"},
        {"quebec", "Québec", "Canada"},
        {"dusseldorf", "Düsseldorf", "Germany"},
        {"malaga", "Málaga", "Spain"},
        {"new york", "New York", "United States of America"},
        {"ras al khaimah", "Ras al-Khaimah", "United Arab Emirates"},
        {"Ras-al-Khaimah", "Ras al-Khaimah", "United Arab Emirates"},
    };
    // An ASSERT inside the loop ends the whole test at the first case that finds nothing, so later
    // cases are not reported until that one passes.
    for (const Case& c : cases) {
        const auto found = FindPlaces(c.typed);
        ASSERT_FALSE(found.empty()) << c.typed;
        EXPECT_EQ(found.front().Name, c.name) << c.typed << ": " << Names(found);
        EXPECT_EQ(found.front().Country, c.country) << c.typed;
    }
}

TEST(FindPlaces, MostPopulousFirstWithinTheLimit) {
    const auto found = FindPlaces("Sa");
    // Ten is the default limit, and "Sa" matches far more places than that, so the list must be
    // full.
    ASSERT_EQ(found.size(), 10u);
    EXPECT_EQ(found.front().Name, "São Paulo");
    for (std::size_t i = 0; i < found.size(); ++i) {
        // FoldToLetters keeps case, so each folded name is compared with the capitalized "Sa"
        // letter for letter.
        EXPECT_EQ(FoldToLetters(found[i].Name).substr(0, 2), "Sa") << found[i].Name;
        if (i > 0) {
            // Populations must never rise down the list; equal neighbours pass.
            EXPECT_GE(found[i - 1].Population, found[i].Population) << Names(found);
        }
    }
    EXPECT_EQ(FindPlaces("Sa", 3).size(), 3u);
    // A limit of zero gives an empty list, not the default ten.
    EXPECT_TRUE(FindPlaces("Sa", 0).empty());
    // A blank after a word asks for that word or a further one: San, San Antonio, but not Sanaa.
    const auto san = FindPlaces("san ");
    // At least ten places are named "San" or "San" followed by another word, so the trailing blank
    // still fills the list.
    ASSERT_EQ(san.size(), 10u);
    for (const Place& p : san) {
        const std::string folded = FoldToLetters(p.Name);
        // The folded name must be exactly "San" or have a blank right after it, so "Sanaa" or
        // "Santiago" would fail here.
        EXPECT_TRUE(folded == "San" || folded.starts_with("San ")) << p.Name;
    }
    // Without the blank, Sanaa must be among the first ten results, or the check above would pass
    // whether or not the blank narrows the search.
    const auto sanWord = FindPlaces("san");
    EXPECT_TRUE(std::any_of(sanWord.begin(), sanWord.end(),
                            [](const Place& p) { return p.Name == "Sanaa"; }))
        << "the comparison above needs a name that only the blank rules out: " << Names(sanWord);
}

TEST(FindPlaces, AWholeNameComesBeforeLongerNames) {
    // Porto Alegre is the larger city, but "Porto" typed in full means Porto.
    const auto found = FindPlaces("porto");
    ASSERT_GE(found.size(), 2u);
    EXPECT_EQ(found.front().Name, "Porto");
    EXPECT_EQ(found.front().Country, "Portugal");
    // Porto Alegre must still be in the list, only not first, so ranking the whole name first does
    // not drop the longer one.
    EXPECT_TRUE(std::any_of(found.begin(), found.end(), [](const Place& p) {
        return p.Name == "Porto Alegre";
    })) << Names(found);
}

// Names on birth certificates: a city's former name or its name in another language or script
// finds that city first, and says which of its names matched.
TEST(FindPlaces, FormerAndOtherLanguageNamesFindTheirCityFirst) {
    struct Case {
        const char* typed;
        const char* name;
        const char* country;
        const char* matched;  // the name shown beside the place's own
    } cases[] = {
        {"Bombay", "Mumbai", "India", "Bombay"},
        {"Madras", "Chennai", "India", "Madras"},
        {"Calcutta", "Kolkata", "India", "Calcutta"},
        {"Allahabad", "Prayagraj", "India", "Allahabad"},
        {"Pondicherry", "Puducherry", "India", "Pondicherry"},
        {"Bangalore", "Bengaluru", "India", "Bangalore"},
        {"Poona", "Pune", "India", "Poona"},
        {"POONA", "Pune", "India", "Poona"},
        {"Poona\xF0", "Pune", "India", "Poona"},  // a cut character at the end
        {"Wien", "Vienna", "Austria", "Wien"},
        {"Roma", "Rome", "Italy", "Roma"},
        {"Milano", "Milan", "Italy", "Milano"},
        {"Pékin", "Beijing", "China", "Pékin"},
        {"pekin", "Beijing", "China", "Pekin"},  // the spelling most catalogs share
        {"München", "Munich", "Germany", "München"},
        {"munchen", "Munich", "Germany", "München"},
        {"Napoli", "Naples", "Italy", "Napoli"},
        {"Lisboa", "Lisbon", "Portugal", "Lisboa"},
        {"Praha", "Prague", "Czech Republic", "Praha"},
        {"Den Haag", "The Hague", "Netherlands", "Den Haag"},
        {"Köln", "Cologne", "Germany", "Köln"},
        {"Firenze", "Florence", "Italy", "Firenze"},
        {"Peking", "Beijing", "China", "Peking"},
        {"Rangoon", "Yangon", "Myanmar", "Rangoon"},
        {"Benares", "Varanasi", "India", "Benares"},
        {"Kiev", "Kyiv", "Ukraine", "Kiev"},
        {"Moskva", "Moscow", "Russia", "Moskva"},
        // Other scripts, as the companion takes them.
        {"पुणे", "Pune", "India", "पुणे"},
        {"Москва", "Moscow", "Russia", "Москва"},
        {"Αθήνα", "Athens", "Greece", "Αθήνα"},
        {"東京", "Tokyo", "Japan", "東京都"},  // a beginning, in another script
        {"القاهرة", "Cairo", "Egypt", "القاهرة"},
        // A beginning finds the other name too, in its commonest spelling.
        {"Bomb", "Mumbai", "India", "Bombay"},
        // The place's own name says nothing more.
        {"Pune", "Pune", "India", ""},
        {"Vienna", "Vienna", "Austria", ""},
        // Narrowed as any name is.
        {"Bombay, India", "Mumbai", "India", "Bombay"},
        {"Poona, Maharashtra", "Pune", "India", "Poona"},
    };
    // An empty expected matched name means the place's own name was the hit; any other value is
    // the catalog's spelling, not the typed one: "munchen" expects "München".
    for (const Case& c : cases) {
        const auto found = FindPlaces(c.typed);
        ASSERT_FALSE(found.empty()) << c.typed;
        EXPECT_EQ(found.front().Name, c.name) << c.typed << ": " << Names(found);
        EXPECT_EQ(found.front().Country, c.country) << c.typed;
        EXPECT_EQ(found.front().MatchedName, c.matched) << c.typed;
        // A place comes once, under one of its names.
        for (std::size_t i = 1; i < found.size(); ++i) {
            // Only the first result is compared with the rest, by name and state together: a
            // repeat of the first place under another name fails, but a repeat among the later
            // places does not.
            EXPECT_FALSE(found[i].Name == found[0].Name && found[i].State == found[0].State)
                << c.typed << ": " << Names(found);
        }
    }
}

// A whole name, the place's own or another, is not beaten by a larger place whose name only
// begins with it; nor is a town's own whole name beaten by a city's longer other name.
TEST(FindPlaces, AWholeNameOfEitherKindComesBeforeLongerOnes) {
    struct Case {
        const char* typed;
        const char* first;
        const char* longer;  // found too, but after
    } cases[] = {
        {"Poona", "Pune", "Poonamalle"},
        {"Wien", "Vienna", "Wiener Neustadt"},
        {"Roma", "Rome", "Roman"},
        {"Milano", "Milan", "Milanówek"},
        {"Porto", "Porto", "Porto Alegre"},
        {"Kalka", "Kālka", "Kolkata"},  // as "Kalkata", a hundred times larger
    };
    for (const Case& c : cases) {
        const auto found = FindPlaces(c.typed);
        ASSERT_FALSE(found.empty()) << c.typed;
        EXPECT_EQ(found.front().Name, c.first) << c.typed << ": " << Names(found);
        // The search starts at the second result, which proves the longer-named place was found
        // and ranked below the whole-name match rather than cut off by the limit; the ASSERT above
        // guarantees a first element.
        EXPECT_TRUE(std::any_of(found.begin() + 1, found.end(),
                                [&](const Place& p) { return p.Name == c.longer; }))
            << c.typed << ": " << Names(found);
    }
}

TEST(FindPlaces, StateAndCountryNarrowTheMatch) {
    struct Case {
        const char* typed;
        const char* name;
        const char* state;
        const char* country;
    } cases[] = {
        {"Madrid", "Madrid", "Madrid", "Spain"},
        {"Madrid, Colombia", "Madrid", "Cundinamarca", "Colombia"},
        {"Madrid, CO", "Madrid", "Cundinamarca", "Colombia"},
        {"Pune, Maharashtra", "Pune", "Maharashtra", "India"},
        {"Pune, India", "Pune", "Maharashtra", "India"},
        {"pune, maharashtra, india", "Pune", "Maharashtra", "India"},
        {"Portland, Maine", "Portland", "State of Maine", "United States of America"},
        {"Paris, Texas", "Paris", "Texas", "United States of America"},
        {"Paris, France", "Paris", "Île-de-France Region", "France"},
        {"Springfield, Massachusetts, United States", "Springfield", "Massachusetts",
         "United States of America"},
        {"Portland, Oregon, USA", "Portland", "Oregon", "United States of America"},
        {"London, Ontario", "London", "Ontario", "Canada"},
        {"London, UK", "London", "England", "United Kingdom"},
        {"Sao Paulo, Sao Paulo, Brazil", "São Paulo", "São Paulo", "Brazil"},
        {"Pune,", "Pune", "Maharashtra", "India"},
    };
    for (const Case& c : cases) {
        const auto found = FindPlaces(c.typed);
        ASSERT_FALSE(found.empty()) << c.typed;
        EXPECT_EQ(found.front().Name, c.name) << c.typed << ": " << Names(found);
        EXPECT_EQ(found.front().State, c.state) << c.typed;
        EXPECT_EQ(found.front().Country, c.country) << c.typed;
        // When the text holds a comma, every result, not only the first, must lie in the expected
        // country, so narrowing filters the whole list instead of reordering it; this includes
        // "Pune," whose part after the comma is empty.
        if (std::string(c.typed).find(',') != std::string::npos) {
            for (const Place& p : found)
                EXPECT_EQ(p.Country, c.country) << c.typed << ": " << Names(found);
        }
    }
    // Each text pairs a city with a state or country it does not lie in, or a state with another
    // country, so nothing may survive the narrowing.
    for (const char* none : {"Pune, France", "Pune, Maharashtra, Brazil", "Madrid, Texas, Spain"}) {
        // FindPlaces is called a second time only to list what was wrongly found.
        EXPECT_TRUE(FindPlaces(none).empty()) << none << ": " << Names(FindPlaces(none));
    }
}

TEST(FindPlaces, TextWithoutLettersOrMatchesFindsNothing) {
    // Covers a blank, punctuation alone, a comma with no city before it, letters that match no
    // place, and bytes that are not valid UTF-8; each must give an empty list.
    for (const char* typed : {"", " ", "---", ",", ", India", "zzzzq", "\xff\xfe"}) {
        EXPECT_TRUE(FindPlaces(typed).empty()) << '"' << typed << '"';
    }
}

// Every place of the atlas can be reached by its first letter, and each of its texts folds to
// something the birth-details fields accept.
TEST(FindPlaces, EveryPlaceIsReachableAndFoldsToAcceptedLetters) {
    // The largest size_t as the limit asks for every match, so the default ten cuts nothing off.
    const auto everything = std::numeric_limits<std::size_t>::max();
    std::size_t reached = 0;
    const std::string starts = "abcdefghijklmnopqrstuvwxyz0123456789";
    for (char first : starts) {
        for (const Place& p : FindPlaces(std::string(1, first), everything)) {
            // Each place once by its own name; others come again under another name.
            if (p.MatchedName.empty()) ++reached;
            // Name, state and country must each fold to letters and single inner blanks only, with
            // none at either end; State may fold to nothing.
            for (const std::string* text : {&p.Name, &p.State, &p.Country}) {
                const std::string folded = FoldToLetters(*text);
                EXPECT_TRUE(std::all_of(folded.begin(), folded.end(),
                                        [](char c) {
                                            return c == ' ' || (c >= 'A' && c <= 'Z') ||
                                                   (c >= 'a' && c <= 'z');
                                        }))
                    << *text << " -> " << folded;
                EXPECT_EQ(folded.find("  "), std::string::npos) << *text;
                EXPECT_TRUE(folded.empty() || (folded.front() != ' ' && folded.back() != ' '))
                    << *text;
            }
            // The own name, unlike State, must keep at least one letter, or no typed text could
            // find the place by it.
            EXPECT_FALSE(FoldToLetters(p.Name).empty()) << p.Name;
            EXPECT_FALSE(p.TimeZone.empty()) << Describe(p);
            EXPECT_TRUE(p.Latitude >= -90 && p.Latitude <= 90 && p.Longitude >= -180 &&
                        p.Longitude <= 180)
                << Describe(p);
        }
    }
    const AtlasFigures size = AtlasSize();
    EXPECT_GT(size.Places, 20'000u);
    // Places found by their own name across all first letters must equal the places held, so every
    // place is reachable from the first letter of its own name; more than 20,000 places shows the
    // atlas loaded in full.
    EXPECT_EQ(reached, size.Places);
}

TEST(FoldToLetters, KeepsOnlyLettersAndSingleBlanks) {
    struct Case {
        const char* text;
        const char* folded;
    } cases[] = {
        {"São Paulo", "Sao Paulo"},
        {"Île-de-France", "Ile de France"},
        {"Raʼs al Khaymah", "Ras al Khaymah"},
        {"N'Djamena", "N Djamena"},
        {"Hawai\xCA\xBBi", "Hawaii"},
        {"'s-Hertogenbosch", "s Hertogenbosch"},
        {"Łódź", "Lodz"},
        {"Straße", "Strasse"},
        {"Ağrı", "Agri"},
        {"Bình Định", "Binh Dinh"},
        {"Ağcabədi", "Agcabedi"},
        {"Khā̃dbāri̇̄", "Khadbari"},
        {"Ærøskøbing", "AEroskobing"},
        {"Зуунмод", "Zuunmod"},
        {"Щёлково", "Shchelkovo"},
        {"St. Louis", "St Louis"},
        {"Frankfurt (Oder)", "Frankfurt Oder"},
        {"Biel/Bienne", "Biel Bienne"},
        {"6th of October City", "th of October City"},
        {"Marseille 01", "Marseille"},
        {"  a \t b  ", "a b"},
        {"Tōkyō – Japan", "Tokyo Japan"},
        {"東京", ""},
        {"bad\xff"
         "byte",
         "bad byte"},
        {"", ""},
    };
    // Digits become blanks and are then trimmed, so "Marseille 01" ends at Marseille and "6th of
    // October City" loses its number; a name wholly in another script folds to an empty text.
    for (const Case& c : cases) EXPECT_EQ(FoldToLetters(c.text), c.folded) << c.text;
}

TEST(RoundToArcMinute, NearestMinuteWithItsSide) {
    struct Case {
        const char* name;
        double degrees;
        int d, m;
        bool positive;
    } cases[] = {
        {"Pune latitude", 18.51957, 18, 31, true},
        {"Pune longitude", 73.85535, 73, 51, true},
        {"Madrid longitude", -3.70256, 3, 42, false},
        {"London longitude", -0.12574, 0, 8, false},
        {"59.4 minutes stay", 10.99, 10, 59, true},
        {"59.55 minutes carry into the next degree", 10.9925, 11, 0, true},
        {"west, carrying", -77.9999, 78, 0, false},
        {"a hair west of Greenwich keeps its side", -0.004, 0, 0, false},
        {"Greenwich", 0.0, 0, 0, true},
        {"antimeridian", 179.9999, 180, 0, true},
        {"south pole", -90.0, 90, 0, false},
        {"half a minute rounds up", 1.0 + 30.5 / 3600, 1, 1, true},
        {"just under half a minute rounds down", 1.0 + 29.5 / 3600, 1, 0, true},
    };
    // 18.51957 degrees has 0.51957 × 60 = 31.17 minutes, which rounds to 31; 10.9925 gives 59.55
    // minutes, which rounds to 60 and carries into 11°00′; -0.004 rounds to 0°00′ but stays on the
    // west side, while 0.0 counts as positive.
    for (const Case& c : cases) {
        const ArcMinutes a = RoundToArcMinute(c.degrees);
        EXPECT_EQ(a.Degrees, c.d) << c.name;
        EXPECT_EQ(a.Minutes, c.m) << c.name;
        EXPECT_EQ(a.Positive, c.positive) << c.name;
    }
}

}  // namespace
}  // namespace tarabead::places
