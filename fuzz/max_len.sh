# The longest input each harness is given (bytes), read by scripts/fuzz-check
# and scripts/fuzz-long: practice texts, templates, backups and older
# backups are larger than the other files; a sequence of bank commands ends
# after 40 commands of a few bytes each, a walk of the window's commands
# after 30 steps of a few bytes each (with a fault's bytes before each step
# of the main window when one of its writes is made to fail), a walk of the
# practice commands after 40, a walk of the drill editor after 40.
declare -A max_len=([practice_text]=40000 [old_practice]=40000 [practice_template]=40000 [old_backup]=60000
  [practice_export]=40000 [backup_archive]=60000 [text_practice_import]=60000 [text_drill_import]=40000
  [older_template]=30000 [bank_commands]=1000 [practice_sections]=260 [window_commands]=200 [nth_write]=400
  [drill_editor]=300 [window_writes]=300)
max_len_of() { echo "${max_len[$1]:-20000}"; }
