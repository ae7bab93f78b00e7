/*
 * Stress-tests each product by running one audio thread, two automating threads and one state
 * thread against an editor that the test's own thread keeps reopening and using. The four threads
 * share one rig, and each repeats a small random task with its own seed. The test ends once the
 * editor has been opened at least four times and each thread has done 150 rounds.
 */
#include "tests/support/EditorRig.h"
#include "tests/support/Products.h"
#include "tools/host/HostedPlugin.h"

#include <gtest/gtest.h>

#include <thread>

namespace kivo::test
{
namespace
{
/** Repeats a task on a thread of its own for as long as it lives. */
class Repeater
{
public:
    Repeater(int seed, const std::function<void(juce::Random&)>& task)
        : thread(
            [this, seed, task](const std::stop_token& stop)
            {
                for (juce::Random random(seed); !stop.stop_requested(); rounds.fetch_add(1, std::memory_order_relaxed))
                {
                    task(random);
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                }
            })
    {}

    /** Relaxed, or watching the count would order the threads and hide their races. */
    int getRounds() const { return rounds.load(std::memory_order_relaxed); }

private:
    // Declared before the thread, so it is ready when the thread starts and outlives the join in
    // the thread's destructor.
    std::atomic<int> rounds = 0;
    std::jthread thread;
};

using Threads = testing::TestWithParam<Product>;

/** Most of what can go wrong here shows only under the thread sanitizer. */
TEST_P(Threads, AudioAutomationStatesAndTheEditorAllAtOnce)
{
    EditorRig rig(GetParam().create());
    const auto& parameters = rig.processor->getParameters();
    const auto everythingOn = rig.switchEverythingOn().prepare().saveState();
    const StereoSignal input = stereoNoise(0.25, 1500);

    // Preparing happens on the same thread as rendering, so the two never overlap. On average one
    // round in 40 changes the sample rate.
    const auto play = [&](juce::Random& random)
    {
        if (random.nextInt(40) == 0) rig.prepare(random.nextBool() ? 44100.0 : 96000.0);
        rig.blockSize = 1 + random.nextInt(1024);
        rig.hostBypass = random.nextInt(10) == 0;
        rig.transport.playing = random.nextInt(10) != 0;
        EXPECT_TRUE(std::isfinite(rms(rig.render(input, input).left)));
    };
    const auto automate = [&](juce::Random& random)
    { parameters[random.nextInt(parameters.size())]->setValueNotifyingHost(random.nextFloat()); };
    const auto saveAndLoad = [&](juce::Random& random)
    { rig.loadState(random.nextBool() ? rig.saveState() : everythingOn); };

    // Declared after the rig and the values that the tasks refer to, so the threads are stopped
    // and joined before those go.
    const Repeater threads[] = {{1, play}, {2, automate}, {3, automate}, {4, saveAndLoad}};
    const auto hasJustBegun = [](const Repeater& thread) { return thread.getRounds() < 150; };

    juce::Random random(5);
    for (int opening = 0; opening < 4 || std::ranges::any_of(threads, hasJustBegun); ++opening)
    {
        rig.reopen();
        for (int frame = 0; frame < 8; ++frame)
        {
            const auto area = rig.getEditor().getContent().getLocalBounds();
            rig.wheel(area.getRelativePoint(random.nextFloat(), random.nextFloat()), random.nextFloat() - 0.5f);
            host::Runtime::runMessages(20);
            rig.look();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, Threads, testing::ValuesIn(allProducts()), testing::PrintToStringParamName());
} // namespace
} // namespace kivo::test
