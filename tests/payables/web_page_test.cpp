// The web page rule: what is stored of a typed page and the link that opens it.
#include "platform/WebPage.h"

#include <gtest/gtest.h>

namespace vorlix::platform {
namespace {

TEST(WebPage, LeadingHttpIsDroppedAndTheRestKeptWhole) {
    const std::pair<const char*, const char*> cases[] = {
        {"http://www.example.com", "www.example.com"},
        {"HTTP://www.example.org", "www.example.org"},
        {"www.example.org", "www.example.org"},
        {"see http://x", "see http://x"},
        {"http://abcdefghijklmnopqrstuvw", "abcdefghijklmnopqrstuvw"},
        {"https://shop.example.org", "https://shop.example.org"},
        {"  ", ""},
    };
    for (const auto& [typed, stored] : cases)
        EXPECT_EQ(storedWebPage(typed), stored) << typed;
}

TEST(WebPage, LinkKeepsHttpsAndAddsHttpOtherwise) {
    EXPECT_EQ(webPageUrl("www.example.org").toString(), "http://www.example.org");
    EXPECT_EQ(webPageUrl("https://shop.example.org").toString(), "https://shop.example.org");
    EXPECT_EQ(webPageUrl("HTTPS://shop.example.org").scheme(), "https");
    EXPECT_EQ(webPageUrl("example.org/a b").toEncoded(), "http://example.org/a%20b");
    EXPECT_FALSE(webPageUrl("").isValid());
}

}  // namespace
}  // namespace vorlix::platform
