* Painted by a screen painter: the labels first, then the GETs
PRIVATE ename := PadR( "Jane Doe", 30 ), edept := Space( 4 ), nsal := 4200, dhired := Date()
PRIVATE cnote := "short"
@ 3, 2 SAY "Name:"
@ 3,40 SAY "Dept:"
@ 4, 2 SAY "Salary:"
@ 4,20 SAY "Hired:"
@ 5, 2 SAY "Note:"
@ 5,30 SAY "(optional)"
@ 6, 2 SAY "Code:"
@ 6,12 SAY "-"
@ 3,15 GET ename PICTURE "@!"
@ 3,46 GET edept
@ 4,12 GET nsal
@ 4,27 GET dhired
@ 5, 9 GET cnote
@ 6, 8 GET edept PICTURE "@S8"
READ
