/*
 * Sorts the key presses of a text field: the list's keys, pressed without modifiers, go out as Key
 * signals and leave the text alone, while other keys edit the line as usual. Typing goes out as
 * UTF-8 through Edited.
 */
#include "ui/main/list_search_line.h"

#include <QKeyEvent>

namespace zorvane {

namespace {

std::optional<ListKey> ListKeyOf(int key)
{
    switch (key) {
    case Qt::Key_Up: return ListKey::Up;
    case Qt::Key_Down: return ListKey::Down;
    case Qt::Key_Return:
    case Qt::Key_Enter: return ListKey::Enter;
    case Qt::Key_Escape: return ListKey::Escape;
    default: return std::nullopt;
    }
}

} // namespace

ListSearchLine::ListSearchLine(QWidget* parent, const QString& accessibleName) : QLineEdit(parent)
{
    setAccessibleName(accessibleName);
    // textEdited comes of the user's typing only, not of SetText.
    connect(this, &QLineEdit::textEdited, this, [this](const QString& text) { emit Edited(text.toStdString()); });
}

void ListSearchLine::SetText(const std::string& text)
{
    setText(QString::fromStdString(text));
}

void ListSearchLine::keyPressEvent(QKeyEvent* event)
{
    // The keypad flag is dropped first, so Enter on the keypad counts too; Shift+Up keeps a
    // modifier and stays with the field.
    const std::optional<ListKey> key = event->modifiers() & ~Qt::KeypadModifier ? std::nullopt
                                                                                : ListKeyOf(event->key());
    if (!key) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    event->accept();
    emit Key(*key);
}

} // namespace zorvane
