// Writes the tables the tests read, with the runtime's own DBF driver:
//   hbmk2 -static -gtnul make_tables.prg && ./make_tables
// Only their headers are read; the records show the header stands apart
// from them (a deleted one among them).
PROCEDURE Main()
   LOCAL aFields := {}, i

   dbCreate( "every", { { "CNAME", "C", 10, 0 }, { "NTOTAL", "N", 8, 2 }, ;
      { "FRATE", "F", 6, 1 }, { "DSINCE", "D", 8, 0 }, { "LPAID", "L", 1, 0 }, ;
      { "MNOTES", "M", 10, 0 } } )
   USE every
   dbAppend()
   FieldPut( 1, "Acme" )
   dbAppend()
   FieldPut( 1, "Gone" )
   dbDelete()
   dbCloseArea()

   dbCreate( "plain", { { "CODE", "C", 6, 0 }, { "AMOUNT", "N", 10, 0 }, { "DUE", "D", 8, 0 } } )

   dbCreate( "wide", { { "REMARK", "C", 300, 0 }, { "LONGEST_NAM", "C", 5, 0 } } )

   FOR i := 1 TO 128
      AAdd( aFields, { "F" + hb_ntos( i ), "C", 1 + i % 7, 0 } )
   NEXT
   dbCreate( "many", aFields )

   dbCreate( "customer", { { "CUSTNO", "N", 5, 0 }, { "NAME", "C", 30, 0 }, ;
      { "CITY", "C", 20, 0 }, { "SINCE", "D", 8, 0 }, { "ACTIVE", "L", 1, 0 } } )
   USE customer
   dbAppend()
   FieldPut( 1, 4711 )
   FieldPut( 2, "Jane Doe" )
   FieldPut( 3, "Springfield" )
   FieldPut( 4, hb_SToD( "20260407" ) )
   FieldPut( 5, .T. )
   dbCloseArea()

   aFields := {}
   FOR i := 1 TO 45
      DO CASE
      CASE i == 7
         AAdd( aFields, { "NOTES", "M", 10, 0 } )
      CASE i == 12
         AAdd( aFields, { "ADDRESS", "C", 70, 0 } )
      CASE i % 5 == 0
         AAdd( aFields, { "AMOUNT" + hb_ntos( i ), "N", 9, 2 } )
      CASE i % 7 == 0
         AAdd( aFields, { "DATE" + hb_ntos( i ), "D", 8, 0 } )
      CASE i % 11 == 0
         AAdd( aFields, { "FLAG" + hb_ntos( i ), "L", 1, 0 } )
      OTHERWISE
         AAdd( aFields, { "TEXT" + hb_ntos( i ), "C", 8 + i % 13, 0 } )
      ENDCASE
   NEXT
   dbCreate( "ledger", aFields )
   USE ledger
   dbAppend()
   FOR i := 1 TO 45
      DO CASE
      CASE FieldType( i ) == "C"
         FieldPut( i, "v" + hb_ntos( i ) )
      CASE FieldType( i ) == "N"
         FieldPut( i, i + 0.25 )
      CASE FieldType( i ) == "D"
         FieldPut( i, hb_SToD( "20261224" ) )
      CASE FieldType( i ) == "L"
         FieldPut( i, .T. )
      ENDCASE
   NEXT
   dbCloseArea()
RETURN
