#pragma once
// The template files the imports write and the texts they convert, without a
// window: the name rule of a template, the drill template in its text form
// (compact rows), the older exchange members of drill and practice templates
// read into a slot or copied line by line.
#include <QString>
#include <cstdint>

namespace pf {

class TextLines;

// A template's name as it may name a file of the templates folder: not empty
// nor only blanks, not "." or "..", and without a path separator, a wildcard,
// a character a file name cannot hold or a control character. Blanks around
// it are kept, as typed.
bool TemplateNameAllowed(const QString& name);
// The file of a template name: the templates folder, the name and ".pft".
QString TemplateFilePath(const QString& name);

// The template manager's row of a template: the name, blanks up to 37
// characters (one blank less for each character beyond), the kind word, 50
// blanks, a blank and the template's row number.
QString TemplateManagerRow(const QString& name, const QString& kindWord, int row);
// Gives the template file `oldName` the name `newName`: a template of that
// name is replaced, a name differing only in letter case renames the file, the
// same name changes nothing. False (both files as they were) when it fails.
bool RenameTemplateFile(const QString& oldName, const QString& newName);

// What became of a template offered to the templates folder.
enum class TemplateEntry {
    Written,       // the file is there, whole
    SourceUnread,  // the older form it was to be converted from ends early
    Unreadable,    // its reader would refuse it: damaged, or of another kind
    Newer,         // made by a newer version of the program
    NotWritten,    // the write failed: a template of that name stays as it was
};

// The one way into the templates folder. A template an import brings is
// written as the file `target` (whole or not at all) only when the reader that
// will load it from there takes it, read as it will be read, with the same
// ranges: nothing else is written, so a template the folder holds is one its
// list shows and its loader opens. The drill template's file as its bytes; the
// practice template's container from the file `member`.
TemplateEntry EnterDrillTemplate(const QByteArray& bytes, const QString& target);
TemplateEntry EnterPracticeTemplate(const QString& member, const QString& target);

// The drill template text of a slot in the compact row layout: "Puckforge
// Drills", "4.17", "4.1", rink information 1 to 30, then for each of the 25
// sheet fields integer columns 1 to 27 (the label's font size as its value
// plus one half, always with a point), field strings 1 to 3, the field text
// with its length and the rule-line columns 1 to 5.
QString ComposeDrillTemplateText(int16_t slot);
// That text offered to the templates folder as the file `path`.
TemplateEntry WriteDrillTemplateFile(int16_t slot, const QString& path);

// The member of an exchange container of a version before 4.1 read into the
// slot: rink information 1 to 30, then 25 fields of integer columns 1 to 30,
// strings 1 to 6 (string 4 one line below version 2.5, else counted) and the
// rule-line columns 1 to 5. The slot's drawing is erased first. A member that
// ends early raises "Input past end of file" with the slot as it was.
void ReadOlderTemplateMember(TextLines& in, float exportVersion, int16_t slot);
// The template section of an older text exchange file (from line 10 on) read
// into the slot, with the values older versions lack put in place; the
// slot's drawing is erased first and the slot keeps what the file does not
// give. A section that ends early raises with the slot as it was.
void ReadTextExchangeTemplate(TextLines& in, float version, int16_t slot);
// Either read into the slot, then written from it as the text form of the
// template `target`.
TemplateEntry ConvertOlderTemplateMember(TextLines& in, float exportVersion, int16_t slot, const QString& target);
TemplateEntry ConvertTextExchangeTemplate(TextLines& in, float version, int16_t slot, const QString& target);

// The practice template text of an older practice member: "Puckforge
// Practice", "4.17", "4.02" and the member's first 2010 lines, as read,
// written as `target`. SourceUnread (target untouched) when the member cannot
// be read or holds fewer lines.
TemplateEntry ImpPract_pre41(const QString& source, const QString& target);

}  // namespace pf
