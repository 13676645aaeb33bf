/*
 * KAPLOR's plugin for hbmk2: screen layouts (.scn) as sources of a build.
 *
 *    hbmk2 -plugin=kaplor.hb main.prg orders.scn cust.scn
 *
 * Each layout is converted by KAPLOR into hbmk2's work folder, and the
 * code, as a procedure named after the layout (DO orders, or SET FORMAT
 * TO orders under /F), is added to the build. Under -inc a layout is
 * converted again only when it is newer than its code, or its flags
 * changed.
 *
 * Flags of the plugin's own, each for the layout that follows it:
 *
 *    -pflag=kaplor:/F              a format file (FMT)
 *    -pflag=kaplor:--utf8          the layout is UTF-8
 *    -pflag=kaplor:--dbf=customer  a table whose fields the layout shows
 *
 * A layout whose code would not compile (the compiler says so) stops the
 * build, with KAPLOR's FILE:LINE:COL lines for it; KAPLOR's other
 * warnings are shown and the build goes on. KAPLOR is the program that
 * the variable KAPLOR names, else kaplor on PATH.
 */

#define FLAG_PREFIX  "kaplor:"

FUNCTION hbmk_plugin_kaplor( hbmk )

   LOCAL cStop

   SWITCH hbmk[ "cSTATE" ]
   CASE "init"
      hbmk_Register_Input_File_Extension( hbmk, ".scn" )
      EXIT
   CASE "pre_all"
      /* The one state in which a plugin's answer stops the build; hbmk2
         shows the answer only under -info. */
      cStop := ConvertLayouts( hbmk )
      IF ! Empty( cStop )
         hbmk_OutErr( hbmk, cStop )
      ENDIF
      RETURN cStop
   ENDSWITCH

   RETURN NIL

STATIC FUNCTION ConvertLayouts( hbmk )

   LOCAL cKaplor := FindKaplor()
   LOCAL aFlags := {}
   LOCAL cParam, cFlag, cFailed := ""

   FOR EACH cParam IN hbmk[ "params" ]
      IF hb_LeftEqI( cParam, FLAG_PREFIX )
         cFlag := SubStr( cParam, Len( FLAG_PREFIX ) + 1 )
         IF ! ( Upper( cFlag ) == "/F" .OR. Lower( cFlag ) == "--utf8" .OR. ;
                hb_LeftEqI( cFlag, "--dbf=" ) )
            RETURN "kaplor: unknown flag: " + cParam + " (/F, --utf8 or --dbf=FILE)"
         ENDIF
         AAdd( aFlags, cFlag )
      ELSEIF Lower( hb_FNameExt( cParam ) ) == ".scn"
         IF Empty( cKaplor )
            RETURN "kaplor: no KAPLOR program: set KAPLOR to it, or put kaplor on PATH"
         ENDIF
         IF ! Convert( hbmk, cKaplor, cParam, aFlags )
            cFailed += iif( Empty( cFailed ), "", " " ) + cParam
         ENDIF
         aFlags := {}
      ENDIF
      /* Anything else is another plugin's. */
   NEXT
   IF ! Empty( aFlags )
      RETURN "kaplor: no layout follows the flags: " + hbmk_ArrayToList( aFlags )
   ENDIF
   IF ! Empty( cFailed )
      RETURN "kaplor: code that does not compile: " + cFailed
   ENDIF

   RETURN ""

STATIC FUNCTION FindKaplor()

   LOCAL cKaplor := GetEnv( "KAPLOR" )

   IF Empty( cKaplor )
      cKaplor := hbmk_FindInPath( "kaplor" )
   ENDIF

   RETURN iif( Empty( cKaplor ), "", cKaplor )

/* Converts one layout; .F. when the build must stop. */
STATIC FUNCTION Convert( hbmk, cKaplor, cLayout, aFlags )

   LOCAL lFormat := AScan( aFlags, {| c | Upper( c ) == "/F" } ) > 0
   LOCAL cName := hb_FNameName( cLayout )
   LOCAL cDir := hb_DirSepAdd( hbmk[ "cWorkDir" ] ) + "kaplor" + hb_ps()
   LOCAL cCode := cDir + "code" + hb_ps() + cName + iif( lFormat, ".fmt", ".prg" )
   LOCAL cProcedure := cDir + cName + ".prg"
   LOCAL aOptions := AClone( aFlags )
   LOCAL cOut, cErr, nStatus, tLayout, tCode, cText, cStamp

   IF ! IsName( cName )
      hbmk_OutErr( hbmk, "kaplor: " + cLayout + ": no procedure can be named " + cName )
      RETURN .F.
   ENDIF
   IF ! hb_FGetDateTime( cLayout, @tLayout )
      hbmk_OutErr( hbmk, "kaplor: " + cLayout + ": File not found" )
      RETURN .F.
   ENDIF

   hb_DirBuild( cDir + "code" )
   /* The flags the code was made with, beside it: other flags, other code. */
   cStamp := hbmk_ArrayToList( aFlags, hb_eol() )
   IF ! hbmk[ "lINC" ] .OR. hbmk[ "lREBUILD" ] .OR. ;
      ! hb_FGetDateTime( cCode, @tCode ) .OR. tCode < tLayout .OR. ;
      ! hb_MemoRead( cCode + ".flags" ) == cStamp
      /* A plain run writes the code; its diagnostics are those of the
         check, which says where. */
      nStatus := hb_processRun( Command( cKaplor, aOptions, { cLayout, cCode } ), , @cOut, @cErr )
      IF nStatus != 0
         OutLines( hbmk, cErr )
         FErase( cCode )
         RETURN .F.
      ENDIF
      IF ! hbmk[ "lQUIET" ]
         OutLines( hbmk, cOut, .T. )
      ENDIF
      hb_MemoWrit( cCode + ".flags", cStamp )
      AAdd( aOptions, "--check" )
      hb_processRun( Command( cKaplor, aOptions, { cLayout } ), , @cOut, @cErr )
      cText := "/* Made by KAPLOR's hbmk2 plugin from " + cLayout + ": its code," + ;
               " as procedure " + Upper( cName ) + ". */" + hb_eol() + ;
               "PROCEDURE " + cName + hb_eol() + ;
               '#include "' + hb_PathNormalize( hb_PathJoin( hb_cwd(), cCode ) ) + '"' + ;
               hb_eol() + "RETURN" + hb_eol()
      /* Rewritten only when it changes, so that -inc compiles it only then. */
      IF ! hb_MemoRead( cProcedure ) == cText
         hb_MemoWrit( cProcedure, cText )
      ENDIF
      IF hb_compile( "harbour", "-n", "-s", "-q2", "-w0", cProcedure ) != 0
         OutLines( hbmk, cOut + cErr )
         IF Empty( cOut )
            /* Nothing KAPLOR knows: the compiler says why. */
            hb_compile( "harbour", "-n", "-s", "-q", "-w0", cProcedure )
         ENDIF
         /* Converted again next time, not taken for done. */
         FErase( cCode )
         RETURN .F.
      ENDIF
      OutLines( hbmk, cOut )
   ENDIF
   /* DO orders makes the compiler take orders.prg from the current folder
      too, which then clashes with the layout's procedure at link. */
   IF hb_FileExists( cName + ".prg" ) .OR. hb_FileExists( Upper( cName ) + ".PRG" )
      hbmk_OutErr( hbmk, "kaplor: warning: " + cName + ".prg in the current folder " + ;
                   "is compiled by DO " + cName + " too, and clashes with " + cLayout + "'s code" )
   ENDIF
   hbmk_AddInput_PRG( hbmk, cProcedure )

   RETURN .T.

/* KAPLOR's lines as it writes them: FILE:LINE:COL stays at the start,
   where editors and build tools look for it. */
STATIC PROCEDURE OutLines( hbmk, cText, lStd )

   LOCAL cLine

   FOR EACH cLine IN hb_ATokens( cText, .T. )
      IF ! Empty( cLine ) .OR. ! cLine:__enumIsLast()
         IF hb_defaultValue( lStd, .F. )
            hbmk_OutStdRaw( hbmk, cLine )
         ELSE
            hbmk_OutErrRaw( hbmk, cLine )
         ENDIF
      ENDIF
   NEXT

   RETURN

STATIC FUNCTION IsName( cName )

   LOCAL nAt

   IF Empty( cName ) .OR. ! ( IsAlpha( cName ) .OR. Left( cName, 1 ) == "_" )
      RETURN .F.
   ENDIF
   FOR nAt := 2 TO Len( cName )
      IF ! ( IsAlpha( SubStr( cName, nAt, 1 ) ) .OR. IsDigit( SubStr( cName, nAt, 1 ) ) .OR. ;
             SubStr( cName, nAt, 1 ) == "_" )
         RETURN .F.
      ENDIF
   NEXT

   RETURN .T.

/* A command line of words, each quoted for the shell that runs it. */
STATIC FUNCTION Command( cProgram, aOptions, aNames )

   LOCAL cLine := Quoted( cProgram )
   LOCAL cWord

   FOR EACH cWord IN aOptions
      cLine += " " + Quoted( cWord )
   NEXT
   FOR EACH cWord IN aNames
      cLine += " " + Quoted( cWord )
   NEXT

   RETURN cLine

STATIC FUNCTION Quoted( cWord )
   RETURN "'" + StrTran( cWord, "'", "'\''" ) + "'"
