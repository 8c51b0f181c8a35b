! What a user of the 40-character field would otherwise write: the field,
! printed list-directed by gfortran's run-time library.
program operation_check
  implicit none
  character(len=40) :: field
  field = 'The operation check was successful!'
  print *, field
end program operation_check
