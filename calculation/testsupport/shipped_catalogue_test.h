// Test helper: a GoogleTest fixture whose tests share one load of the shipped catalogue.
#pragma once

#include "calculation/testsupport/shipped_catalogue.h"

#include <gtest/gtest.h>

#include <memory>

namespace calculation::testing {

// A test of this fixture fails before its body when a catalogue file is missing or empty.
class ShippedCatalogueTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { FShipped = std::make_unique<ShippedCatalogue>(); }
    static void TearDownTestSuite() { FShipped.reset(); }
    void SetUp() override { ASSERT_TRUE(FShipped->ok()) << FShipped->error().toStdString(); }

    static ShippedCatalogue& shipped() { return *FShipped; }
    static Catalogue catalogue() { return FShipped->catalogue(); }

private:
    static inline std::unique_ptr<ShippedCatalogue> FShipped;
};

} // namespace calculation::testing
