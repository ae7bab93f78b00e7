#include "tests/support/Products.h"
#include "tools/host/HostedPlugin.h"

#include <gtest/gtest.h>

juce::File kivo::test::projectFile(const juce::String& relativePath)
{
    return juce::File(KIVO_SOURCE_DIR).getChildFile(relativePath);
}

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    const kivo::host::Runtime runtime;
    return RUN_ALL_TESTS();
}
