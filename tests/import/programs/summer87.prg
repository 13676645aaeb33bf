* Summer '87: colours, a double frame, a padded status bar
PRIVATE mcode := "A100", mqty := 5
SET COLOR TO W/B,N/W
CLEAR
@ 0,0 TO 2,79 DOUBLE
@ 1,30 SAY "STOCK  ENTRY"
@ 4,5 SAY "Item code:"
@ 4,17 GET mcode PICTURE "@!"
@ 6,5 SAY "Quantity :"
@ 6,17 GET mqty PICTURE "9999"
SET COLOR TO N/W
@ 24,0 SAY "  F1 Help   F2 Save   Esc Quit  "
@ 23,1 SAY "F1 Help"
@ 23,12 SAY "F2 Save"
READ
