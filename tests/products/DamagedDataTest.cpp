/*
 * Loads randomly damaged copies of each product's own saved data, as a host state and as a preset
 * file, and checks that the product stays usable. Each test saves intact data once and gives
 * expectNoHarm() a function that loads bytes. For each seed that method makes a new damaged copy
 * with damage(), loads it, and checks parameter ranges, sound and editor. The product is not reset
 * between rounds, so each load meets what the last one left.
 */
#include "framework/presets/PresetManager.h"
#include "tests/support/EditorRig.h"
#include "tests/support/Products.h"

#include <gtest/gtest.h>

#include <fstream>

namespace kivo::test
{
namespace
{
/** Makes a few random wounds. Half of them put an awkward word in place of a number, which parsers get past. */
std::string damage(std::string bytes, juce::Random& random)
{
    // Among these are 1e39, which fits a double but not a float, 4294967297, which wraps to 1 in
    // 32 bits, and character references to zero and to just past the last code point, 10FFFF.
    static constexpr std::array words{"nan",
                                      "inf",
                                      "-inf",
                                      "1e308",
                                      "-1e308",
                                      "1e39",
                                      "1e-320",
                                      "-1",
                                      "0",
                                      "4294967297",
                                      "",
                                      "1e",
                                      "&#0;",
                                      "&#x110000;",
                                      "1e999",
                                      "0x1p9",
                                      "1e9999999999",
                                      "99999999999999999999999999"};
    // The limit must be above zero, which nextInt() requires; the loop stops at empty bytes for
    // that reason.
    const auto below = [&](std::size_t limit) { return std::size_t(random.nextInt(static_cast<int>(limit))); };

    for (int wounds = 1 + random.nextInt(4); wounds > 0 && !bytes.empty(); --wounds)
    {
        const std::size_t place = below(bytes.size());
        // Without a digit from here on the search gives npos, which replace() would reject by
        // throwing. The size is a valid position, and the word is then added at the end.
        const std::size_t number = std::min(bytes.find_first_of("0123456789", place), bytes.size());

        switch (random.nextInt(8))
        {
            case 0: bytes[place] = static_cast<char>(below(256)); break;
            case 1: bytes.erase(place, below(40)); break;
            // Copies up to 199 bytes from elsewhere in the same data, which can double whole
            // elements or lines.
            case 2: bytes.insert(place, bytes.substr(below(bytes.size()), below(200))); break;
            case 3: bytes.resize(place); break;
            default:
                // In "value 0.75" this swaps the four characters of the number for the word. At
                // the end of the bytes the length comes out huge, and replace() cuts it to what is
                // there.
                bytes.replace(number, bytes.find_first_not_of("0123456789.", number) - number,
                              words[below(words.size())]);
        }
    }
    return bytes;
}

struct DamagedData : testing::TestWithParam<Product>
{
    /** Has the product take many damaged copies of the data. It must go on playing, and showing its editor. */
    void expectNoHarm(const std::string& intact, const std::function<void(const std::string&)>& load)
    {
        const Signal input = noise(0.25, 256);
        int changes = 0;

        for (int seed = 0; seed < 600; ++seed)
        {
            // The seed alone decides the damage to given data, so the same wounds come back on the
            // next run.
            juce::Random random(seed);
            const std::string bytes = damage(intact, random);
            SCOPED_TRACE(testing::PrintToString(bytes));

            const auto before = rig.getAllValues();
            load(bytes);
            changes += rig.getAllValues() != before ? 1 : 0;

            for (const Parameter* parameter : rig.processor->getParameterManager().getParameters())
            {
                const auto& range = parameter->getNormalisableRange();
                const float value = parameter->getPlainValue();
                // Comparisons with NaN are false, so this catches it as well as values outside the
                // range.
                ASSERT_TRUE(value >= range.start && value <= range.end) << parameter->paramID << " is " << value;
            }
            ASSERT_TRUE(std::isfinite(rms(rig.render(input).left)));

            rig.getEditor().getContent().updateFromParameters();
            // Reopens four times in 600 rounds, after seeds 149, 299, 449 and 599, so that an
            // editor is also built from what the damage left behind.
            if (seed % 150 == 149) rig.reopen();
        }
        // If nearly every copy were turned away at the door, the checks above would pass without
        // having tested anything.
        EXPECT_GT(changes, 50) << "the damage is too coarse to get past the first checks";
    }

    void SetUp() override
    {
        rig.transport.playing = true;
        // Done before the tests save their intact data, which therefore describes a product with
        // everything on.
        rig.switchEverythingOn().prepare();
    }

    EditorRig rig{GetParam().create()};
};

TEST_P(DamagedData, InAHostStateDoesNoHarm)
{
    // A scale of its own gives the state one more number that can be damaged.
    rig.processor->setEditorScale(1.25);
    const juce::MemoryBlock state = rig.saveState();

    expectNoHarm({state.begin(), state.end()},
                 [&](const std::string& bytes)
                 {
                     juce::MemoryBlock damaged(bytes.data(), bytes.size());
                     rig.loadState(damaged);

                     // Again with the header's length put right, which would give most wounds away.
                     const auto textLength = static_cast<juce::uint32>(bytes.size() - 8);
                     // JUCE's header is four bytes of mark and four of text length. For 100 bytes,
                     // 92 is written at offset 4. With fewer than 8 bytes the subtraction wraps,
                     // hence the condition.
                     if (bytes.size() > 8) damaged.copyFrom(&textLength, 4, sizeof textLength);
                     rig.loadState(damaged);
                 });
}

TEST_P(DamagedData, InAPresetFileDoesNoHarm)
{
    // Without a default preset name a product has no presets to damage.
    if (rig.processor->getProductInfo().defaultPresetName == nullptr) return;

    PresetManager store(*rig.processor, {});
    const juce::File file = store.getPresetFolder().getChildFile("damaged.kivo");
    ASSERT_TRUE(store.savePresetFile(file).wasOk());

    expectNoHarm(file.loadFileAsString().toStdString(),
                 [&](const std::string& bytes)
                 {
                     // Opening the stream empties the file of the last round, and the temporary
                     // closes it at the end of this statement, before the load reads it.
                     std::ofstream(file.getFullPathName().toStdString(), std::ios::binary) << bytes;
                     // The result is dropped on purpose: refusing a damaged file is as good as
                     // loading it.
                     store.loadPresetFile(file);
                 });
}

INSTANTIATE_TEST_SUITE_P(, DamagedData, testing::ValuesIn(allProducts()), testing::PrintToStringParamName());
} // namespace
} // namespace kivo::test
