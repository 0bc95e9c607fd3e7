-- What the guard triggers have in common.
--
-- Guards judge the statements that a client sends. They let pass what the database writes itself:
-- what its own triggers and the foreign keys set off, and what a routine writes between begin_own_writes
-- and end_own_writes. They protect from mistakes and races, not from the database's owner.
--
-- Any role can set dba.own_writes, and read it, so the setting alone proves nothing. Nor does a trigger:
-- a client may hang one of its own on a temporary table. The routines and the trigger functions that
-- write the books themselves run as the owner of the books, and so do the foreign keys' cascades; only
-- the owner, a superuser, and the members of kestrova_repair lift the guards, inside a trigger or with
-- the setting: a data repair, or a test that needs an impossible state, says "SET dba.own_writes = on".
-- For anybody else neither changes anything.
--
-- The one convention of every routine of the books:
--   a routine that writes the books, and the function of an AFTER trigger that carries a client's write on
--   into them, is declared
--     LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, dba, pg_temp AS $$
--   and a routine begins with CALL dba.begin_own_writes() and ends with CALL dba.end_own_writes();
--   every other trigger function runs as the client, and is declared
--     LANGUAGE plpgsql SET search_path = pg_catalog, dba, pg_temp AS $$
--   so that no name that it or what it calls resolves can be a client's: nobody but the owner creates in
--   pg_catalog or dba, and pg_temp, last, holds no function or operator that is ever looked for there;
--   every guard trigger says WHEN (dba.sent_by_client()), and that alone, beside what its own rows decide.
-- The WHEN clause is worked out in the client's own search path, so it and what it calls name pg_catalog
-- wherever a client could put a name of its own before it.
--
-- The one other WHEN clause is no guard's: follow_update on FA_Balance (090_balances.sql) adds every period's
-- depreciation up anew after an update, but not after one of the routines that depreciate or undo depreciation,
-- which add what they wrote themselves, far cheaper for a million balances, and say so with
-- dba.in_depreciation_writes(). That counts for the owner alone, so a repair still has the sums added up anew.

-- The role is the cluster's, so it may exist already, from another company's database. An installer
-- that may not create roles leaves it to an administrator.
DO $$
BEGIN
  IF to_regrole('kestrova_repair') IS NULL THEN
    CREATE ROLE kestrova_repair NOLOGIN;
  END IF;
EXCEPTION WHEN insufficient_privilege THEN
  RAISE NOTICE 'An administrator may create the role kestrova_repair for repairs of the books.';
END $$;

-- Asked only once the setting is on. The owner may create in the schema; a member needs no more than
-- membership, and the role may not exist at all.
CREATE OR REPLACE FUNCTION dba.may_lift_guards() RETURNS boolean
LANGUAGE sql STABLE AS $$
  SELECT pg_catalog.has_schema_privilege('dba', 'CREATE')
      OR coalesce(pg_catalog.pg_has_role(pg_catalog.to_regrole('kestrova_repair'), 'USAGE'), false)
$$;

-- For the WHEN clause of every guard trigger: whether the write is a client's, and not one that the database
-- makes itself, from its routines or its own triggers. A client's own statements ask nothing more. Inlined
-- where it is used, so that it costs a row no call.
CREATE OR REPLACE FUNCTION dba.sent_by_client() RETURNS boolean
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN pg_catalog.pg_trigger_depth() OPERATOR(pg_catalog.>) 0
                OR pg_catalog.current_setting('dba.own_writes', true) OPERATOR(pg_catalog.=) 'on'
              THEN NOT dba.may_lift_guards() ELSE true END
$$;

-- A trigger runs as whoever sets it off. One on a table of the books would run as the owner whenever the
-- database writes that table itself, and so would one on a client's table whose foreign key cascades from a
-- table of the books. Only the owner may create either (900_own_writes.sql), but an administrator may grant
-- the rights again, so the books are not written while one stands. A trigger is the database's own when it
-- is not internal, an install made it (dba.install_triggers), and all it calls, its WHEN clause too, is a
-- routine of the books' schemas that the table's owner owns: a client's trigger may call one of those too,
-- and change what the routines write. A foreign key that writes is the database's own when the owner of the
-- books owns both tables. Planned once per session, and with nested loops, which read a few rows of the catalog where a
-- hash would read all of it.
-- Whether a row of the catalogue was written by a later transaction than the one that wrote the install's stamp
-- (900_own_writes.sql), which writes every trigger of the books before it, in that transaction itself and not in a
-- subtransaction, whose id would follow. A trigger that is replaced keeps its id and needs no more right than a new
-- one, but its row is written anew. Transaction ids wrap around: a later one is less than half their range ahead.
CREATE OR REPLACE FUNCTION dba.written_since_install(p_row xid) RETURNS boolean
LANGUAGE sql STABLE SET search_path = pg_catalog, dba, pg_temp AS $$
  SELECT EXISTS (SELECT FROM dba.install_stamp s
                 WHERE ((p_row::text::bigint - s.xmin::text::bigint) & 4294967295) BETWEEN 1 AND 2147483647)
$$;

CREATE OR REPLACE FUNCTION dba.foreign_code_found() RETURNS text
LANGUAGE plpgsql STABLE SET search_path = pg_catalog, dba, pg_temp SET enable_hashjoin = off SET enable_mergejoin = off
AS $$
BEGIN
  RETURN coalesce((
    SELECT format('The table %s carries the trigger %I, which is not one of the database''s own, so the books '
                  'are not changed while it stands.', c.relnamespace::regnamespace || '.' || c.relname, g.tgname)
    FROM pg_trigger g
    JOIN pg_class c ON c.oid = g.tgrelid
    JOIN pg_proc f ON f.oid = g.tgfoid
    WHERE NOT g.tgisinternal AND c.relnamespace IN ('dba'::regnamespace, 'sec'::regnamespace)
      AND (NOT EXISTS (SELECT FROM dba.install_triggers i WHERE i.trigger_id = g.oid)
           OR dba.written_since_install(g.xmin)
           OR f.pronamespace NOT IN ('dba'::regnamespace, 'sec'::regnamespace) OR f.proowner <> c.relowner
           OR g.tgqual IS NOT NULL AND EXISTS (
             SELECT FROM pg_depend d LEFT JOIN pg_proc p ON d.refclassid = 'pg_proc'::regclass AND p.oid = d.refobjid
             WHERE d.classid = 'pg_trigger'::regclass AND d.objid = g.oid AND d.objsubid = 0
               AND d.refclassid <> 'pg_class'::regclass
               AND (p.oid IS NULL OR p.pronamespace NOT IN ('dba'::regnamespace, 'sec'::regnamespace)
                    OR p.proowner <> c.relowner)))
    ORDER BY c.relname, g.tgname
    LIMIT 1), (
    SELECT format('The table %s refers to %s with the foreign key %I, which is not one of the database''s own, '
                  'so the books are not changed while it stands.', c.relnamespace::regnamespace || '.' || c.relname,
                  r.relnamespace::regnamespace || '.' || r.relname, k.conname)
    FROM pg_constraint k
    JOIN pg_class r ON r.oid = k.confrelid
    JOIN pg_class c ON c.oid = k.conrelid
    WHERE k.contype = 'f' AND (k.confupdtype IN ('c', 'n', 'd') OR k.confdeltype IN ('c', 'n', 'd'))
      AND r.relnamespace IN ('dba'::regnamespace, 'sec'::regnamespace) AND c.relowner <> r.relowner
    ORDER BY c.relname, k.conname
    LIMIT 1), '');
END $$;

-- Every trigger, a foreign key's too, is a row of pg_trigger with an id that none had before, so as long as
-- there are no more of them than the install left, and none with a later id, nothing has been added since
-- (900_own_writes.sql stamps the two in dba.install_stamp, when it has found nothing foreign), and none has
-- been replaced since. That costs a count; the search above is made only once something has been added or
-- replaced anywhere in the database, or when the stamp is missing.
CREATE OR REPLACE FUNCTION dba.foreign_code_refusal() RETURNS text
LANGUAGE plpgsql STABLE SET search_path = pg_catalog, dba, pg_temp AS $$
BEGIN
  IF EXISTS (SELECT FROM dba.install_stamp s
             WHERE (SELECT count(*) FROM pg_catalog.pg_trigger) <= s.triggers
               AND NOT EXISTS (SELECT FROM pg_catalog.pg_trigger g
                               WHERE g.oid > s.last_trigger OR dba.written_since_install(g.xmin))) THEN
    RETURN '';
  END IF;
  RETURN dba.foreign_code_found();
END $$;

-- Before a client's statement on a table whose writes the database carries on as the owner, in its own
-- triggers or in the foreign keys' cascades.
CREATE OR REPLACE FUNCTION dba.refuse_foreign_code() RETURNS trigger
LANGUAGE plpgsql SET search_path = pg_catalog, dba, pg_temp AS $$
BEGIN
  CALL dba.refuse(dba.foreign_code_refusal());
  RETURN NULL;
END $$;

-- Its routine runs as the owner, on behalf of the session's role, which must be one that may change the
-- transactions itself. An error rolls the setting back with everything else.
CREATE OR REPLACE PROCEDURE dba.begin_own_writes()
LANGUAGE plpgsql AS $$
BEGIN
  IF NOT has_table_privilege(session_user, 'dba.fa_trans', 'UPDATE') THEN
    RAISE EXCEPTION 'Role % may not change the books.', session_user USING ERRCODE = 'insufficient_privilege';
  END IF;
  CALL dba.refuse(dba.foreign_code_refusal());
  CALL dba.lock_books();
  PERFORM set_config('dba.own_writes', 'on', true);
END $$;

CREATE OR REPLACE PROCEDURE dba.end_own_writes()
LANGUAGE plpgsql AS $$
BEGIN
  PERFORM set_config('dba.own_writes', 'off', true);
END $$;

CREATE OR REPLACE FUNCTION dba.changed_columns(p_old jsonb, p_new jsonb) RETURNS text[]
LANGUAGE plpgsql IMMUTABLE AS $$
BEGIN
  RETURN ARRAY(SELECT key FROM jsonb_each(p_new) WHERE value <> p_old -> key);
END $$;

-- Raises the reason that a check has found, if any.
CREATE OR REPLACE PROCEDURE dba.refuse(p_reason text)
LANGUAGE plpgsql AS $$
BEGIN
  IF p_reason <> '' THEN
    RAISE EXCEPTION '%', p_reason;
  END IF;
END $$;

-- For a trigger whose WHEN clause says it all. Its argument is the sentence.
CREATE OR REPLACE FUNCTION dba.refuse_write() RETURNS trigger
LANGUAGE plpgsql SET search_path = pg_catalog, dba, pg_temp AS $$
BEGIN
  RAISE EXCEPTION '%', TG_ARGV[0];
END $$;

-- Only the install stamps what it found.
CREATE OR REPLACE TRIGGER guard_stamp BEFORE INSERT OR UPDATE OR DELETE ON dba.install_stamp
FOR EACH STATEMENT WHEN (dba.sent_by_client())
EXECUTE FUNCTION dba.refuse_write('The stamp of the install is written by the install.');
CREATE OR REPLACE TRIGGER guard_triggers BEFORE INSERT OR UPDATE OR DELETE ON dba.install_triggers
FOR EACH STATEMENT WHEN (dba.sent_by_client())
EXECUTE FUNCTION dba.refuse_write('The triggers of the install are recorded by the install.');
