#pragma once
// The rich text: RTF text as a Windows rich text box reads and writes it
// (drill descriptions are stored that way), and the box itself over QTextEdit.
#include "platform/rich_text_box.h"
#include "platform/rtf_reader.h"
#include "platform/rtf_writer.h"
