/*
 * Constructs a test host and expects it to hold exactly 95 registrations.
 */
#include <gtest/gtest.h>

#include "test_host.h"

TEST(Smoke, Loads)
{
    TestHost host;
    EXPECT_EQ(host.Registrations().size(), 95u);
}
