/*
 * Pairs a product's name with a way to create its processor, and declares helpers for tests that
 * run over products.
 */
#pragma once

#include "framework/processor/ProcessorBase.h"

#include <ostream>

namespace kivo::test
{
struct Product
{
    const char* name;
    // Each call hands the caller a processor.
    std::unique_ptr<ProcessorBase> (*create)();

    friend std::ostream& operator<<(std::ostream& stream, const Product& product) { return stream << product.name; }
};

/** Every product that the build declares. */
std::vector<Product> allProducts();

juce::File projectFile(const juce::String& relativePath);
} // namespace kivo::test
