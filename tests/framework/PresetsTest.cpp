/*
 * Runs the preset actions and the preset box inside an editor, for a product of four percentages,
 * against files in its preset folder. Tests write files by hand or save them through the actions,
 * reopen the editor so that it lists them, then step, load or click and read back the values, the
 * preset name and the visible texts. Reopening builds a new Content, so the fixture fetches the
 * content and its actions afresh at each use.
 */
#include "framework/editor/Fonts.h"
#include "framework/presets/PresetFiles.h"
#include "framework/presets/XeltPresetComboBox.h"
#include "tests/support/EditorRig.h"

#include <gmock/gmock.h>

namespace kivo::test
{
namespace
{
using testing::ElementsAre;
using testing::IsEmpty;

#if JUCE_WINDOWS
constexpr const char* lineEnd = "\r\n";
constexpr const char* dataFolderVariable = "ProgramData";
#else
constexpr const char* lineEnd = "\n";
// The preset folder is expected at "KIVO Audio/presets/Demo" below the folder that this variable
// names.
constexpr const char* dataFolderVariable = "XDG_DATA_HOME";
#endif

/** A product that is nothing but parameters and a preset box. */
class Demo final : public ProcessorBase
{
public:
    struct Content final : EditorContent
    {
        explicit Content(Demo& demo) : presets(demo, demo.rules, *this, fonts::label(12.0f))
        {
            addAndMakeVisible(box);
            box.setBounds(100, 0, 200, 20); // Which leaves 20 pixels for each row of the list.
        }

        void paint(juce::Graphics& g) override { g.fillAll(juce::Colours::black); }
        void updateFromParameters() override { box.refreshPresetList(); }

        // Must stay above the box, which is handed a reference to it while the members are being
        // built in order.
        PresetActions presets;
        XeltPresetComboBox box{presets, {fonts::label(11.0f), juce::Image(juce::Image::ARGB, 24, 72, true)}};
    };

    Demo() : ProcessorBase({"Demo", "Demo", "Init"}, {percent("a"), percent("mix"), percent("lock"), percent("theme")})
    {}

    // A load leaves theme and lock alone, and mix too while lock is on. A reset spares theme
    // alone, so it returns mix and lock to 0 even when lock is on.
    PresetRules rules{.neverLoaded{"theme", "lock"}, .neverReset{"theme"}, .lockSwitch = "lock", .locked = "mix"};

private:
    static ParameterDefinition percent(const char* id) { return {id, id, "%", {0.0f, 100.0f}, 0.0f}; }

    juce::AudioProcessorEditor* createEditor() override
    {
        return new TemplateEffectAudioProcessorEditor(*this, std::make_unique<Content>(*this), {400, 420});
    }

    void prepare(double, int) override {}
    void render(Aurvex::AudioBlock, Aurvex::AudioBlock) override {}
    void parameterChanged(const juce::String&) override {}
};

struct Presets : testing::Test
{
    ~Presets() override { folder.deleteRecursively(); } // On Windows every test has the same one.

    // The cast holds because the rig below is made for Demo. Do not keep the reference across a
    // reopen, which replaces the content.
    Demo::Content& content() { return static_cast<Demo::Content&>(rig.getEditor().getContent()); }
    PresetActions& actions() { return content().presets; }
    PresetRules& rules() { return static_cast<Demo&>(*rig.processor).rules; }
    juce::String name() const { return rig.processor->getCurrentPresetName(); }

    juce::File write(const juce::String& path, const std::string& bytes)
    {
        const juce::File file = folder.getChildFile(path);
        // Makes the parent folders too, which paths such as "Bass/twin.kivo" need. The bytes are
        // appended, so writing to a path that still has a file would lengthen it.
        file.create();
        file.appendData(bytes.data(), bytes.size());
        return file;
    }

    /** Each sets "a" to its place among the paths, counted from 1. */
    void stock(const juce::StringArray& paths)
    {
        // Files hold values as fractions of the range: the third path gets "3e-2", and 0.03 of 0
        // to 100 is 3.
        for (int i = 0; i < paths.size(); ++i)
            write(paths[i], "Demo\n1\na\n" + std::to_string(i + 1) + "e-2\n");
        rig.reopen();
    }

    // Steps the given number of times and notes "a" after each, which tells which stocked file was
    // loaded. A step onto a file that fails to load repeats the number before it.
    std::vector<int> step(int direction, int times)
    {
        std::vector<int> loaded;
        while (times-- > 0)
        {
            direction > 0 ? actions().selectNextPreset() : actions().selectPreviousPreset();
            loaded.push_back(juce::roundToInt(rig.get("a")));
        }
        return loaded;
    }

    EditorRig rig = EditorRig::of<Demo>();
    // Comes after the rig, which it is read from. The destructor's body deletes the folder while
    // both still exist.
    const juce::File folder = rig.getPresetFolder();
};

TEST_F(Presets, SaveUnderAnyNameAndLoadAllButWhatTheRulesKeep)
{
    // The dot in the title must not be taken for the start of an extension: ".kivo" is still added
    // behind it.
    const juce::String title = juce::String::fromUTF8("Größe 音 v1.2");
    rig.set({{"a", 100.0f / 3.0f}, {"mix", 50}, {"theme", 0.001f}});
    actions().saveAs(folder.getChildFile(title));

    const juce::File file = folder.getChildFile(title + ".kivo");
    // The product's name, the number of parameters, then an id and a value for each. A theme of
    // 0.001 percent is the fraction 1e-05.
    const juce::String text = "Demo\n4\na\n0.333333\nmix\n0.5\nlock\n0\ntheme\n1e-05\n";
    EXPECT_EQ(file.loadFileAsString(), text.replace("\n", lineEnd));
    const juce::File data = juce::SystemStats::getEnvironmentVariable(dataFolderVariable, {});
    EXPECT_EQ(folder.getFullPathName(), data.getChildFile("KIVO Audio/presets/Demo").getFullPathName());
    // One file, so saving leaves no temporary copy beside it.
    EXPECT_EQ(folder.getNumberOfChildFiles(juce::File::findFiles), 1);
    EXPECT_EQ(name(), title);
    rig.settle();
    EXPECT_EQ(content().box.getText(), juce::String::fromUTF8("GRÖßE 音 V1.2"));

    rig.set({{"a", 0}, {"mix", 9}, {"lock", 1}, {"theme", 7}});
    actions().load(file);
    // With lock on, mix keeps its 9, and lock and theme keep theirs although the file has other
    // values.
    EXPECT_THAT(rig.getAllValues(), testing::Pointwise(testing::FloatNear(1.0e-3f), {33.333f, 9.0f, 1.0f, 7.0f}));

    actions().resetToDefault();
    EXPECT_THAT(rig.getAllValues(), ElementsAre(0, 0, 0, 7));
    EXPECT_EQ(name(), "Init");

    // The reset has turned lock off, so this time the file's mix gets through.
    actions().load(file);
    EXPECT_EQ(rig.get("mix"), 50);
}

TEST_F(Presets, FilesFromEitherSystemAreFoundAndLoaded)
{
    // Here mix stands before a, unlike in the product, so values have to be matched by id and not
    // by place. The two files also differ in their line ends.
    write(juce::String::fromUTF8("Bässe/für Linux ñ.kivo"), "Demo\n2\nmix\n0.25\na\n0.5\n");
    write(juce::String::fromUTF8("音色/Окно.kivo"), "Demo\r\n2\r\nmix\r\n0.25\r\na\r\n0.75\r\n");
    rig.reopen();

    EXPECT_THAT(step(1, 2), ElementsAre(50, 75));
    EXPECT_EQ(rig.get("mix"), 25);
    EXPECT_EQ(name(), juce::String::fromUTF8("Окно"));
}

TEST_F(Presets, OddFilesDoNoHarm)
{
    // Each entry gives the bytes, then the a and mix expected after starting from 8. Values that
    // are not finite change nothing, finite ones are clamped, and "words" reads as 0. A count of 1
    // or -3 leaves what lies beyond it at 0, while a count too large for an integer still lets a
    // load.
    const std::tuple<std::string, float, float> files[] = {
        {"Demo\n2\na\nnan\nmix\n-inf\n", 8, 8},
        {"Demo\n2\na\n7\nmix\n-1e300\n", 100, 0},
        {"Demo\n2\nunknown\n1\nmix\nwords\n", 8, 0},
        {"Demo\n1\na\n1\nmix\n1\n", 100, 0},
        {"Demo\n-3\na\n1\n", 0, 0},
        {"Demo\n99999999999999999999\n\xff\xfe\n\x80\na\n1\n" + std::string(3'000'000, '\xc3'), 100, 8},
    };
    for (const auto& [bytes, a, mix] : files)
    {
        rig.set({{"a", 8}, {"mix", 8}, {"theme", 8}});
        const juce::File file = write("odd.kivo", bytes);
        actions().load(file);
        // Needed before the next round, because write() would append to it.
        file.deleteFile();
        EXPECT_THAT(rig.getAllValues(), ElementsAre(a, mix, 0, 8)) << bytes.substr(0, 40);
    }
}

TEST_F(Presets, AFailureShowsAnAlertAndChangesNothing)
{
    rig.set({{"a", 8}});

    actions().load(write("other.kivo", "Vyrm\n1\na\n1\n"));
    EXPECT_THAT(rig.getVisibleTexts(), ElementsAre("Error", "This is not a Demo preset!"));
    actions().load(folder.getChildFile("gone.kivo"));
    EXPECT_THAT(rig.getVisibleTexts(), ElementsAre("Error", "Could not open \"gone.kivo\"."));
    // The parent of this path is a file, so no folder can be made there and the save has to fail.
    actions().saveAs(folder.getChildFile("other.kivo/below a file.kivo"));
    EXPECT_THAT(rig.getVisibleTexts(), ElementsAre("Error", "Could not save \"below a file.kivo\"."));

    EXPECT_EQ(rig.get("a"), 8);
    EXPECT_EQ(name(), "Init");
    // One click clears the screen after three failures, since each new alert took the place of the
    // last.
    rig.click({314, 248});
    EXPECT_THAT(rig.getVisibleTexts(), IsEmpty());
}

TEST_F(Presets, AddingTheExtensionOverwritesOnlyWithConsent)
{
    const juce::File file = write("mine.kivo", "precious");
    const juce::Point cancel{314, 248}, replace{230, 248};

    // No file is called "mine", but the save goes to "mine.kivo". The question must therefore be
    // asked about the name with its extension.
    actions().saveAs(folder.getChildFile("mine"));
    rig.click(cancel);
    EXPECT_EQ(file.loadFileAsString(), "precious");

    actions().saveAs(folder.getChildFile("mine"));
    rig.click(replace);
    EXPECT_TRUE(file.loadFileAsString().startsWith("Demo"));
}

TEST_F(Presets, StepInByteOrderPastTwinsLoopsAndBadFiles)
{
    EXPECT_THAT(step(1, 1), ElementsAre(0));

    // Sorts between Lead and Zed, as capitals come before small letters in byte order. It cannot
    // be loaded, so "a" repeats there.
    write("Yuck.kivo", "not a preset");
    write("notes.txt", "Demo\n0\n");
    // A link in the folder to the folder itself: a scan that followed it would go round without
    // end.
    folder.createSymbolicLink(folder.getChildFile("loop"), false);
    stock({"Bass/twin.kivo", "Lead/twin.kivo", "Zed.kivo", "alpha.kivo", ".kivo"});

    // Bass, Lead, Yuck (still 2), Zed, alpha, then round to Bass. Going by the bare name would
    // stick at the two twins, and the nameless fifth file never turns up.
    EXPECT_THAT(step(1, 6), ElementsAre(1, 2, 2, 3, 4, 1));
    EXPECT_THAT(step(-1, 5), ElementsAre(4, 3, 3, 2, 1));
}

TEST_F(Presets, AnyNameThatEndsInTheExtensionIsListedUnlessADotMustComeBeforeIt)
{
    stock({"a.kivo", "abckivo", "b.KIVO", "kivo"});
    const auto names = [this]
    {
        std::vector<juce::String> listed;
        for (const auto& preset : actions().getStore().getPresets())
            listed.push_back(preset.name);
        return listed;
    };
    // Five characters are cut from the end whether or not a dot is among them, so "abckivo" is
    // listed as "ab". "b.KIVO" fails on its case and "kivo" is too short.
    EXPECT_THAT(names(), ElementsAre("a", "ab"));

    rules().extensionFollowsDot = true;
    rig.reopen();
    EXPECT_THAT(names(), ElementsAre("a"));
}

TEST_F(Presets, AReopenedEditorStepsOnFromTheSavedNameUnlessItGoesByFile)
{
    rig.processor->setCurrentPresetName("b");
    stock({"a.kivo", "b.kivo", "c.kivo"});
    EXPECT_EQ(content().box.getText(), "B");
    EXPECT_THAT(step(1, 1), ElementsAre(3));

    rules().stepsByFile = true;
    rig.reopen();
    // The name is now "c", from which a step back by name would give 2. By file, the new editor
    // has no place to go on from and begins at the end, with 3.
    EXPECT_THAT(step(-1, 2), ElementsAre(3, 2));
}

TEST_F(Presets, TheListLoadsTheRowThatIsClickedAndScrollsToTheLast)
{
    juce::StringArray paths;
    for (int i = 10; i < 40; ++i)
        paths.add("p" + juce::String(i) + ".kivo");
    // A file without a name must take no row, or the third row would not be p12.
    write(".kivo", "Demo\n0\n");
    stock(paths);
    const juce::Point box{200, 10}, thirdRow{200, 70}, lastRow{200, 410};

    rig.click(box);
    // Left of the list, which closes without loading, so the next click finds no row under it.
    rig.click({20, 70});
    rig.click(thirdRow);
    EXPECT_EQ(content().box.getText(), "INIT");

    rig.click(box);
    rig.click(thirdRow);
    EXPECT_EQ(content().box.getText(), "P12");
    EXPECT_NEAR(rig.get("a"), 3, 1.0e-3);

    rig.click(box);
    // Thirty presets share twenty rows, so ten are out of sight until the wheel has moved the list
    // to its end.
    rig.wheel(thirdRow, -5.0f);
    rig.look();
    rig.click(lastRow);
    EXPECT_EQ(name(), "p39");

    rig.click(box);
    // The list opens on the current p39; one key up and return load p38.
    rig.pressKey(juce::KeyPress(juce::KeyPress::upKey));
    rig.type("\n");
    EXPECT_EQ(name(), "p38");
}
} // namespace
} // namespace kivo::test
