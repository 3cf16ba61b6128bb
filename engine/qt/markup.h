// The game's rich-text markup ([color=#RRGGBB], [b], [i], [font_size=N], [url], [center]) turned
// into the HTML subset that Qt's rich-text widgets show; set Qt::RichText on the widget.
#pragma once

#include <QString>

#include <string_view>

// Tags it does not know, and closing tags with no opening, stay as visible text; tags left open are
// closed at the end. Every piece of plain text is escaped, attributes included.
QString 标记转Qt(std::string_view 标记);

// Text to show exactly as it stands (a name the player typed): escaped, never read as markup.
QString 纯文本转Qt(std::string_view 文本);
