// The registration run as the host receives it, and the string table it reads.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "../../resources/resource_ids.h"
#include "catalogue.h"
#include "test_host.h"

// Checks the registration against the catalogue, once as the host first receives it and once after
// it is asked for again, and then checks that the module's string resources hold the same texts.
// Each test creates its own TestHost, whose recorded registrations are ready to read as soon as it
// is constructed.
TEST(Catalogue, RegistrationDeliversEveryEntryInOrder)
{
    TestHost host;
    ExpectCatalogue(host.Registrations());
}

TEST(Catalogue, SecondRegistrationRepeatsTheSameCalls)
{
    TestHost host;
    // A copy, not a reference, so the first run can still be compared after the second has been
    // recorded.
    const std::vector<Registration> first = host.Registrations();
    host.RegisterPlugIn();
    ExpectCatalogue(host.Registrations());
    ASSERT_EQ(host.Registrations().size(), first.size());
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(host.Registrations()[i].kinds, first[i].kinds) << first[i].name;
        EXPECT_EQ(host.Registrations()[i].name, first[i].name);
    }
}

namespace {

std::string LoadStringOf(HMODULE module, unsigned id)
{
    char text[1024];
    int length = LoadStringA(module, id, text, sizeof text);
    return std::string(text, length > 0 ? length : 0);
}

}  // namespace

// Every text the host receives is an entry of the module's own string table.
TEST(Catalogue, TextsComeFromTheModulesStringTable)
{
    TestHost host;
    HMODULE module = host.Module();
    EXPECT_EQ(LoadStringOf(module, IDS_TITLE), "bvSundry");
    EXPECT_EQ(LoadStringOf(module, IDS_DESCRIPTION), host.InitPlugIn().description);
    unsigned category = 0;
    for (const ExpectedEntry& entry : ExpectedCatalogue()) {
        if (entry.id == 0) {
            // Headers have no id of their own, so they are numbered by appearance. The counter is
            // raised before use: Strings is read at base + 1, Publication at base + 2.
            EXPECT_EQ(LoadStringOf(module, IDS_CATEGORY_BASE + ++category), entry.name);
            continue;
        }
        EXPECT_EQ(LoadStringOf(module, IDS_NAME_BASE + entry.id), entry.name);
        EXPECT_EQ(LoadStringOf(module, IDS_HINT_BASE + entry.id), entry.hint) << entry.name;
    }
    EXPECT_EQ(category, 12u);
}
