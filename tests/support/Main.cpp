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

#if !JUCE_WINDOWS
    // JUCE would join the first display that it finds, perhaps another test's, and exit when that one closes.
    setenv("DISPLAY", "none", 1);
#endif

    const kivo::host::Runtime runtime;
    return RUN_ALL_TESTS();
}
