// Harbour: a texture box, a padded text over it, continued lines, tabs
PRIVATE cUser := "admin"
@ 0,0,24,79 BOX REPLICATE(CHR(176),9)
@ 12,30 SAY "  Please wait  "
	@ 14,30 SAY ;
		"User:"
@ 14,36 GET cUser
@ 16,30 SAY "done" // the "city"
@ 18,30 SAY "end"
READ
