-- The routines that write the books themselves run as the owner of the books, so that their writes can be
-- told from a client's that has set dba.own_writes itself (030_guarding.sql). They are those that begin
-- their own writes, wherever they are defined; loaded last, this file finds them all. The search path is
-- fixed, so that no client's objects can stand in for ours while they run; it is the program's own, so that
-- the plans of what they call stay valid outside them too.
DO $$
DECLARE
  routine regprocedure;
BEGIN
  FOR routine IN
    SELECT oid FROM pg_proc
    WHERE pronamespace = 'dba'::regnamespace AND prosrc LIKE '%CALL dba.begin_own_writes()%'
  LOOP
    EXECUTE format('ALTER ROUTINE %s SECURITY DEFINER SET search_path = dba, public, pg_temp', routine);
  END LOOP;
END $$;
