@ 4,2 SAY nb - -dd
@ 3,2 SAY &cf .AND. lok
@ 5,2 SAY ntotal * 1.16 PICTURE "999.99"
@ 6,2 GET a [ 1 ]
@ 7,2 SAY nb - - dd
