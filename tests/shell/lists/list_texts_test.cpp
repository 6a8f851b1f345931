// The texts the customer and vendor lists share: country patterns, the copied
// address, the map link and the E-mail All link.
#include "platform/ProfileFile.h"
#include "shell/Globals.h"
#include "shell/lists/ListAddressTexts.h"
#include "shell/lists/ListFilterText.h"
#include "shell/lists/ListMailAll.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QTemporaryDir>

namespace vorlix::shell {
namespace {

TEST(ListFilterText, CountryPatternsTakeWildcardsCapitalsAndDoubledQuotes) {
    // A closing % is added unless the pattern already ends in one, so "ca*" gives CA% and "*ia"
    // gives %IA%. Only the first three asterisks become wildcards: in "a*b*c*d*e*f" the last two
    // stay literal. The doubled quote keeps the SQL string from ending early.
    const struct {
        const char* typed;
        const char* part;
    } cases[] = {
        {"", ""},
        {"ger", "(UPPER(Country) LIKE 'GER%')"},
        {"*ia", "(UPPER(Country) LIKE '%IA%')"},
        {"ca*", "(UPPER(Country) LIKE 'CA%')"},
        {"*o*", "(UPPER(Country) LIKE '%O%')"},
        {"a*b*c*d*e*f", "(UPPER(Country) LIKE 'A%B%C%D*E*F%')"},
        {"Côte d'Ivoire", "(UPPER(Country) LIKE 'CÔTE D''IVOIRE%')"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(countryFilterPart(QString::fromUtf8(c.typed)), QString::fromUtf8(c.part)) << c.typed;
    // An ID of 0 means no choice and gives an empty part, so it adds no condition.
    EXPECT_EQ(idFilterPart("CurrencyID", 0), "");
    EXPECT_EQ(idFilterPart("CurrencyID", 1), "(CurrencyID = 1)");
    // The flag decides whether the extra condition is joined to the ID with AND; with false it is
    // left out.
    EXPECT_EQ(documentsFilter("VendorID", 10005, true, "(Owing <> 0)"),
              "(VendorID = 10005) AND (Owing <> 0)");
    EXPECT_EQ(documentsFilter("VendorID", 10005, true, "(Reconciled <> true)"),
              "(VendorID = 10005) AND (Reconciled <> true)");
    EXPECT_EQ(documentsFilter("VendorID", 10005, false, "(Owing <> 0)"), "(VendorID = 10005)");
}

TEST(ListAddressTexts, CopiedAddressSkipsEmptyLinesAndJoinsTheCityLine) {
    AddressParts full{"1 Main St", "Suite 4", "Springfield", "IL", "62701", "USA"};
    EXPECT_EQ(copyAddressText("Acme Ltd.", full),
              "Acme Ltd.\r\n1 Main St\r\nSuite 4\r\nSpringfield, IL  62701\r\nUSA");
    // The comma belongs to the state, not to the city, so a state alone still makes the line ",
    // IL".
    EXPECT_EQ(copyAddressText("Acme Ltd.", {"", "", "", "IL", "", ""}), "Acme Ltd.\r\n, IL");
    EXPECT_EQ(copyAddressText("Acme Ltd.", {}), "Acme Ltd.");
    // Unlike the copied text, the one-line address keeps the separator of the second part even
    // when the first is empty. The postal code follows after two spaces.
    EXPECT_EQ(FullAddress({"", "Suite 4", "", "", "62701", ""}), ", Suite 4  62701");
    EXPECT_EQ(FullAddress({QString(120, 'x'), "", "", "", "", ""}).size(), 120)
        << "the list's address is not cut";
}

TEST(ListAddressTexts, MapLinkEncodesTheAddressUnderTheConfiguredHost) {
    QTemporaryDir settings;
    // SettingsFolder is global and decides which file mapUrl reads its host from, so the old value
    // is put back at the end for later tests.
    const QString savedFolder = SettingsFolder;
    SettingsFolder = settings.path();
    AddressParts address{"1 Main St & Co", "", "Springfield?", "IL", "62701", "USA"};
    // Only the street and the city reach the link; state, postal code and country do not. The &
    // and ? are encoded because a raw & would end the query value early.
    EXPECT_EQ(mapUrl(address).toString(QUrl::FullyEncoded),
              "https://maps.google.com/maps?q=1%20Main%20St%20%26%20Co%2C%20Springfield%3F");
    platform::ProfileFile ini(settingsFile());
    ini.writeString("Map", "Host", "maps.example.org");
    // The host is looked up on every call, so the value just written takes effect without a
    // restart.
    EXPECT_EQ(mapUrl(address).host(), "maps.example.org");
    SettingsFolder = savedFolder;
}

TEST(ListMailAll, LinkCarriesEveryAddressAsBlindCopyAndRefusesPastTheLimit) {
    EXPECT_EQ(mailAllUrl({}).toString(), "mailto:?cc=&bcc=");
    // The & inside an address is encoded as %26, since a bare one would start a new field of the
    // link. The separator "; " becomes %3B%20.
    EXPECT_EQ(mailAllUrl({"a@x.com", "b&c@y.com"}).toString(QUrl::FullyEncoded),
              "mailto:?cc=&bcc=a@x.com%3B%20b%26c@y.com");
    const QString address(40, 'a');
    QStringList many;
    // The prefix has 16 characters, and n addresses of 40 joined by "; " make 42n + 14 in all. The
    // loop stops at 4762 addresses with 200018 characters; removing one leaves 199976, the longest
    // list that fits.
    while ((QString("mailto:?cc=&bcc=") + many.join("; ")).size() <= 200000)
        many << address;
    many.removeLast();
    EXPECT_NO_THROW(mailAllUrl(many));
    many << address;
    // Caught by hand because the text is compared too. ADD_FAILURE covers the case where nothing
    // is thrown.
    try {
        mailAllUrl(many);
        ADD_FAILURE() << "no refusal";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(),
                     "Email feature could not run because there are too many email addresses...\r\r"
                     "Try filtering the list.");
    }
}

}  // namespace
}  // namespace vorlix::shell
