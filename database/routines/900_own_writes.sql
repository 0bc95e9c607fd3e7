-- What the install does once every routine and trigger stands. The routines that write the books, and the functions
-- of the books' AFTER triggers, declare themselves SECURITY DEFINER with a fixed search path in their own CREATE
-- (030_guarding.sql).

-- A trigger fires whatever its function's rights; they are asked only when it is created. Without them, no client
-- can hang a trigger function of the books that runs as the owner on a table of its own, and have it write what it
-- likes.
DO $$
DECLARE
  routine regprocedure;
BEGIN
  FOR routine IN
    SELECT oid FROM pg_proc
    WHERE pronamespace IN ('dba'::regnamespace, 'sec'::regnamespace) AND prorettype = 'trigger'::regtype AND prosecdef
  LOOP
    EXECUTE format('REVOKE EXECUTE ON FUNCTION %s FROM PUBLIC', routine);
  END LOOP;
END $$;

-- A trigger runs as whoever sets it off. Whoever may create one on a table of the books, or refer to one with
-- a foreign key that cascades into a table of its own and create one there, would have its function run as the
-- owner whenever the database writes that table itself. Only the owner may: the rights are taken back at every
-- install and upgrade, from every role, with what they have granted on. An administrator who grants them again
-- stops the writes of the books instead (030_guarding.sql).
DO $$
DECLARE
  holder record;
BEGIN
  FOR holder IN
    SELECT DISTINCT c.oid::regclass AS relation, a.privilege_type AS right_, a.grantee,
           a.grantor = c.relowner AS from_owner
    FROM pg_class c CROSS JOIN LATERAL aclexplode(c.relacl) a
    WHERE c.relnamespace IN ('dba'::regnamespace, 'sec'::regnamespace) AND a.grantee <> c.relowner
      AND a.privilege_type IN ('TRIGGER', 'REFERENCES')
    ORDER BY from_owner DESC
  LOOP
    EXECUTE format('REVOKE %s ON %s FROM %s CASCADE', holder.right_, holder.relation,
                   CASE holder.grantee WHEN 0 THEN 'PUBLIC' ELSE holder.grantee::regrole::text END);
  END LOOP;
END $$;

-- The routines ask before they write (begin_own_writes). A client's statement is asked before it sets off what
-- the database carries on as the owner: its AFTER triggers, and the cascades of the foreign keys.
DO $$
DECLARE
  relation regclass;
BEGIN
  FOR relation IN
    SELECT g.tgrelid FROM pg_trigger g JOIN pg_proc p ON p.oid = g.tgfoid
    WHERE p.pronamespace = 'dba'::regnamespace AND p.prosecdef AND NOT g.tgisinternal
    UNION
    SELECT k.confrelid FROM pg_constraint k JOIN pg_class c ON c.oid = k.conrelid
    WHERE k.contype = 'f' AND c.relnamespace IN ('dba'::regnamespace, 'sec'::regnamespace)
      AND (k.confupdtype NOT IN ('a', 'r') OR k.confdeltype NOT IN ('a', 'r'))
  LOOP
    EXECUTE format('CREATE OR REPLACE TRIGGER own_code_only BEFORE INSERT OR UPDATE OR DELETE ON %s
                    FOR EACH STATEMENT WHEN (dba.sent_by_client()) EXECUTE FUNCTION dba.refuse_foreign_code()',
                   relation);
  END LOOP;
END $$;

-- The triggers of the install: those on the tables of the books that this transaction has written (a row written by
-- it or one of its subtransactions bears an id that follows its own, in the wrapping order of transaction ids), and
-- those that an earlier install made and that still stand, such as one that an upgrade drops after. Then the number
-- of all triggers, and the last id among them, once the search finds nothing foreign among them. What stood before
-- the install may be foreign too, so until then every write of the books searches.
DO $$
BEGIN
  PERFORM set_config('dba.own_writes', 'on', true);
  DELETE FROM dba.install_triggers i WHERE NOT EXISTS (SELECT FROM pg_trigger g WHERE g.oid = i.trigger_id);
  INSERT INTO dba.install_triggers
  SELECT g.oid FROM pg_trigger g JOIN pg_class c ON c.oid = g.tgrelid
  WHERE NOT g.tgisinternal AND c.relnamespace IN ('dba'::regnamespace, 'sec'::regnamespace)
    AND (g.xmin::text::bigint - pg_current_xact_id()::xid::text::bigint) & 4294967295 < 2147483648
  ON CONFLICT DO NOTHING;
  DELETE FROM dba.install_stamp;
  INSERT INTO dba.install_stamp (triggers, last_trigger)
  SELECT count(*), max(oid) FROM pg_trigger HAVING dba.foreign_code_found() = '';
  PERFORM set_config('dba.own_writes', 'off', true);
END $$;
