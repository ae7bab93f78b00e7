/*
 * Drives a real plugin editor with synthetic input and checks what that does to the parameters and
 * the screen. Mouse gestures are made of moveTo, press and release, which end in sendMouse: it
 * converts the stored pointer from content to window coordinates, sends it with the held keys and
 * settles. The input and screen methods work on the open editor and its window, so they belong
 * between reopen and close. expectControlsWork replays a table of such gestures against one rig.
 */
#include "tests/support/EditorRig.h"

#include "framework/editor/Alert.h"
#include "framework/presets/PresetFiles.h"
#include "tools/host/HostedPlugin.h"

#include <gtest/gtest.h>

namespace kivo::test
{
namespace
{
// Parents come before their children, and an invisible component hides everything below it.
void collectTexts(juce::Component& component, std::vector<std::string>& texts)
{
    if (!component.isVisible()) return;

    if (const auto* const label = dynamic_cast<juce::Label*>(&component))
        texts.push_back(label->getText().toStdString());
    if (dynamic_cast<Alert*>(&component) != nullptr)
        texts.insert(texts.end(), {component.getTitle().toStdString(), component.getDescription().toStdString()});
    for (auto* child : component.getChildren())
        collectTexts(*child, texts);
}
} // namespace

EditorRig::EditorRig(std::unique_ptr<ProcessorBase> processorUnderTest) : Rig(std::move(processorUnderTest))
{
#if !JUCE_WINDOWS
    // Set before the editor opens, so that its look-ups under the data home land in this rig's
    // folder. The 1 overwrites the value that main has put there. The variable belongs to the
    // whole process, so the rig created last decides it.
    setenv("XDG_DATA_HOME", dataFolder.getFile().getFullPathName().toRawUTF8(), 1);
#endif
    reopen();
}

EditorRig::~EditorRig()
{
    close();
    // TemporaryFile by itself removes only a file or an empty folder, so the contents have to go
    // here, after the editor that may use them.
    dataFolder.getFile().deleteRecursively();
}

void EditorRig::close()
{
    // The window goes first, because its destructor still sends the editor a last mouse event. The
    // processor must hear of the deletion while the editor exists, or it would keep a dangling
    // active editor.
    window.reset();
    if (editor != nullptr) processor->editorBeingDeleted(editor.get());
    editor.reset();
    held = {};
}

void EditorRig::reopen()
{
    // createEditorIfNeeded returns an editor that is still active, so without this the pointer
    // would be reset to the object that it already owns. On the first call there is nothing to
    // close.
    close();
    editor.reset(&dynamic_cast<TemplateEffectAudioProcessorEditor&>(*processor->createEditorIfNeeded()));
    window = std::make_unique<OffscreenWindow>(*editor);
    settle();
    // Paints the first frame, so that later looks paint only what has changed since.
    look();
}

juce::File EditorRig::getPresetFolder() const
{
    const juce::File folder = presetFolderPath(processor->getName());
    folder.createDirectory();
    return folder;
}

void EditorRig::sendMouse()
{
    window->sendMouse(window->getLocalPoint(&editor->getContent(), pointer.toFloat()), held);
    settle();
}

void EditorRig::moveTo(Point position)
{
    pointer = position;
    sendMouse();
}

void EditorRig::press(Point position, Keys keys)
{
    moveTo(position);
    // The pointer has already arrived with the earlier buttons, so the component sees a move and
    // then a press. Shift alone becomes shift with the left button.
    held = keys.isAnyMouseButtonDown() ? keys : keys.withFlags(Keys::leftButtonModifier);
    sendMouse();
}

void EditorRig::release()
{
    // The buttons go up while keys such as shift are still down, as the component may read them on
    // mouse up. Only then is everything cleared, or later moves would carry the keys along.
    held = held.withoutMouseButtons();
    sendMouse();
    juce::ModifierKeys::currentModifiers = held = {};
}

void EditorRig::click(Point position, Keys keys)
{
    press(position, keys);
    release();
    window->pause();
}

void EditorRig::doubleClick(Point position)
{
    // No pause between the clicks: each event adds 1 ms to the window's clock, so the second press
    // comes 3 ms after the first. The final click pauses for whatever follows.
    press(position);
    release();
    click(position);
}

void EditorRig::drag(Point from, Point by, Keys keys)
{
    press(from, keys);
    // The stop halfway gives the component more than one drag event. From (100, 100) by (0, -41)
    // the pointer passes (100, 80) and ends at (100, 59).
    moveTo(from + by / 2);
    moveTo(from + by);
    release();
    window->pause();
}

void EditorRig::wheel(Point position, float deltaY, Keys keys)
{
    moveTo(position);
    window->sendWheel(window->getLocalPoint(&editor->getContent(), position.toFloat()), deltaY, keys);
    settle();
    // sendWheel leaves its keys in JUCE's global state, which has to outlast the settling but not
    // the gesture.
    juce::ModifierKeys::currentModifiers = {};
}

void EditorRig::type(const juce::String& text)
{
    for (const juce::juce_wchar character : text)
        pressKey(character == '\n' ? juce::KeyPress(juce::KeyPress::returnKey)
                                   : juce::KeyPress(static_cast<int>(character), {}, character));
}

void EditorRig::pressKey(const juce::KeyPress& key)
{
    window->getPeer()->handleKeyPress(key);
    settle();
}

void EditorRig::settle()
{
    // Twice, for messages that post messages.
    for (int round = 0; round < 2; ++round)
    {
        // Messages arrive in order, so once this one is delivered, those posted before it are too.
        // The loop cannot end earlier, which keeps the captured reference valid.
        bool delivered = false;
        juce::MessageManager::callAsync([&delivered] { delivered = true; });
        while (!delivered)
            host::Runtime::runMessages(1);
    }
    if (editor != nullptr) editor->refresh();
}

bool EditorRig::waitUntil(const std::function<bool()>& condition)
{
    for (int attempt = 0; attempt < 300; ++attempt)
    {
        settle();
        if (condition()) return true;
        host::Runtime::runMessages(10);
    }
    return false;
}

juce::Image EditorRig::look(juce::Rectangle<int> area)
{
    // This paints all pending damage, even if only an area is asked for.
    const juce::Image screen = window->getScreen();
    return area.isEmpty() ? screen : screen.getClippedImage(window->getLocalArea(&editor->getContent(), area));
}

std::vector<std::string> EditorRig::getVisibleTexts()
{
    std::vector<std::string> texts;
    collectTexts(*editor, texts);
    return texts;
}

juce::String EditorRig::parameterAt(Point position)
{
    // The position must lie on the content, since componentAt gives null outside it.
    moveTo(position);
    const int index = editor->getControlParameterIndex(*componentAt(position));
    return index < 0 ? juce::String()
                     : processor->getParameterManager().getParameters().at(std::size_t(index))->paramID;
}

bool looksSame(const juce::Image& a, const juce::Image& b)
{
    if (a.getBounds() != b.getBounds()) return false;

    const juce::Image::BitmapData first(a, juce::Image::BitmapData::readOnly);
    const juce::Image::BitmapData second(b, juce::Image::BitmapData::readOnly);
    // Compares row by row because lines may be padded: at 3 bytes a pixel, a row of 101 pixels
    // compares 303 bytes.
    for (int y = 0; y < first.height; ++y)
        if (std::memcmp(first.getLinePointer(y), second.getLinePointer(y),
                        std::size_t(first.width * first.pixelStride)))
            return false;
    return true;
}

// The start is kept beside the action so that expectControlsWork can find the component before
// anything moves. The arguments are captured by value, so a gesture may outlive them.
Gesture click(EditorRig::Point position, EditorRig::Keys keys)
{
    return {position, [=](EditorRig& rig) { rig.click(position, keys); }};
}

Gesture doubleClick(EditorRig::Point position)
{
    return {position, [=](EditorRig& rig) { rig.doubleClick(position); }};
}

Gesture drag(EditorRig::Point from, EditorRig::Point by, EditorRig::Keys keys)
{
    return {from, [=](EditorRig& rig) { rig.drag(from, by, keys); }};
}

Gesture wheel(EditorRig::Point position, float deltaY, EditorRig::Keys keys)
{
    return {position, [=](EditorRig& rig) { rig.wheel(position, deltaY, keys); }};
}

void expectControlsWork(EditorRig& rig, std::span<const ControlCase> cases)
{
    ParameterManager& parameters = rig.processor->getParameterManager();
    juce::Component& content = rig.getEditor().getContent();

    for (const ControlCase& row : cases)
    {
        SCOPED_TRACE(juce::String(row.parameterID) + " at " + row.gesture.start.toString());
        Parameter& target = parameters.getParameter(row.parameterID);

        // Each row starts from the defaults, so rows do not depend on their order. The target is
        // restored last and therefore wins over anything in `given`.
        for (Parameter* parameter : parameters.getParameters())
            parameter->restore(parameter->getDefinition().defaultValue);
        for (const auto& [id, value] : row.given)
            parameters.getParameter(id).restore(value);
        target.restore(row.before);
        rig.settle();
        rig.look();

        // Looked up before the gesture, which may change what lies at that position.
        const juce::Component* const control = rig.componentAt(row.gesture.start);
        const auto area =
            row.shownIn.isEmpty() ? content.getLocalArea(control, control->getLocalBounds()) : row.shownIn;
        const std::vector<float> valuesBefore = rig.getAllValues();

        row.gesture.perform(rig);
        // Takes the pointer off the content, so that hover effects do not enter the comparison of
        // images.
        rig.moveAway();

        // Compares normalised values: on a linear range from 0 to 100, 50.05 passes for 50 but
        // 50.2 does not.
        EXPECT_NEAR(target.getValue(), target.convertTo0to1(row.after), 1.0e-3) << "it is " << target.getPlainValue();
        for (const Parameter* other : parameters.getParameters())
        {
            if (other == &target || row.alsoChanges.contains(other->paramID)) continue;
            EXPECT_EQ(other->getPlainValue(), valuesBefore[std::size_t(other->getParameterIndex())]) << other->paramID;
        }
        // Where the value is meant to stay, there is no change to look for on the screen.
        if (row.before == row.after) continue;

        // The picture with the new value is kept, then the old value is restored as a host would
        // do it. Polling gives an editor that updates on a timer the time to repaint.
        const juce::Image shown = rig.look(area);
        target.restore(row.before);
        EXPECT_TRUE(rig.waitUntil([&] { return !looksSame(shown, rig.look(area)); })) << "the change does not show";
    }
}
} // namespace kivo::test
