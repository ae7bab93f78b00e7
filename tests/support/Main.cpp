#include "tests/support/Products.h"
#include "tools/host/HostedPlugin.h"

#include <gtest/gtest.h>

juce::File kivo::test::projectFile(const juce::String& relativePath)
{
    return juce::File(KIVO_SOURCE_DIR).getChildFile(relativePath);
}

namespace
{
/** Where JUCE's assertions are compiled in, it only logs those that fail. */
struct AssertionsAsFailures final : juce::Logger
{
    AssertionsAsFailures() { setCurrentLogger(this); }
    ~AssertionsAsFailures() override { setCurrentLogger(nullptr); }

    void logMessage(const juce::String& message) override
    {
        // Its XML parser accepts a name that starts with a digit, and then asserts that there are none.
        if (message.endsWith("juce_XmlElement.cpp:72") || message.endsWith("juce_XmlElement.cpp:103")) return;

        if (message.startsWith("JUCE Assertion failure")) ADD_FAILURE() << message;
    }
};
} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);

#if !JUCE_WINDOWS
    // JUCE would join the first display that it finds, perhaps another test's, and exit when that one closes.
    setenv("DISPLAY", "none", 1);

    // Not a folder, so nothing reaches the user's presets. A test that needs some gets a folder from its `EditorRig`.
    setenv("XDG_DATA_HOME", "/dev/null", 1);
#endif

    const kivo::host::Runtime runtime;
    const AssertionsAsFailures assertions;
    return RUN_ALL_TESTS();
}
