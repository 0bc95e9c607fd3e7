-- The routines that write the books themselves run as the owner of the books, so that their writes can be
-- told from a client's that has set dba.own_writes itself, or writes from a trigger of its own
-- (030_guarding.sql). They are those that begin their own writes, and the functions of the books' AFTER
-- triggers, which carry a client's write on into the books; a BEFORE trigger only checks or completes its
-- row. Loaded last, this file finds them all, wherever they are defined. The search path is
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

  -- A trigger fires whatever its function's rights; they are asked only when it is created. Without them,
  -- no client can hang one of these on a table of its own and have it write what it likes as the owner.
  FOR routine IN
    SELECT DISTINCT p.oid FROM pg_trigger g JOIN pg_proc p ON p.oid = g.tgfoid
    WHERE p.pronamespace = 'dba'::regnamespace AND NOT g.tgisinternal AND g.tgtype & 2 = 0
  LOOP
    EXECUTE format('ALTER FUNCTION %s SECURITY DEFINER SET search_path = dba, public, pg_temp', routine);
    EXECUTE format('REVOKE EXECUTE ON FUNCTION %s FROM PUBLIC', routine);
  END LOOP;
END $$;
