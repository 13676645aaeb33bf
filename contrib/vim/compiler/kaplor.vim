" Vim compiler plugin for KAPLOR screen layouts.
"
" Install: copy this file to ~/.vim/compiler/ (or add contrib/vim to
" 'runtimepath'), then in a layout  :compiler kaplor  and  :make.
" For a layout drawn in UTF-8:  :setlocal makeprg=kaplor\ --check\ --utf8\ %
if exists('current_compiler')
  finish
endif
let current_compiler = 'kaplor'

if exists(':CompilerSet') != 2
  command -nargs=* CompilerSet setlocal <args>
endif

let s:cpo_save = &cpo
set cpo&vim

CompilerSet makeprg=kaplor\ --check\ %
" KAPLOR counts columns as the screen does: tabs every 8 columns, one
" column a character. That is a screen column (%v, which follows
" 'tabstop'), not a byte offset (%c).
CompilerSet errorformat=%f:%l:%v:\ warning:\ %m,%f:%l:%v:\ %m

let &cpo = s:cpo_save
unlet s:cpo_save
