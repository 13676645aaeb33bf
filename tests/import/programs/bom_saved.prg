* Saved by an editor that writes a byte order mark
PRIVATE cName := "Bob"
@ 1,2 SAY "Name:" GET cName
READ
