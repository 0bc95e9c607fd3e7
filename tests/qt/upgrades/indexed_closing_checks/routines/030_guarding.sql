-- What the guard triggers have in common.
--
-- Guards judge the statements that a client sends. They let pass what the database writes itself:
-- whatever a trigger or a foreign key sets off, and what a routine writes between begin_own_writes
-- and end_own_writes. They protect from mistakes and races, not from the database's owner: a data
-- repair, or a test that needs an impossible state, lifts them by "SET dba.own_writes = on".

CREATE OR REPLACE FUNCTION dba.in_own_writes() RETURNS boolean
LANGUAGE sql STABLE AS $$
  SELECT coalesce(current_setting('dba.own_writes', true), '') = 'on'
$$;

-- For the WHEN clause of a trigger.
CREATE OR REPLACE FUNCTION dba.sent_by_client() RETURNS boolean
LANGUAGE sql STABLE AS $$
  SELECT pg_trigger_depth() = 0 AND NOT dba.in_own_writes()
$$;

-- An error rolls the setting back with everything else.
CREATE OR REPLACE PROCEDURE dba.begin_own_writes()
LANGUAGE plpgsql AS $$
BEGIN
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
LANGUAGE plpgsql AS $$
BEGIN
  RAISE EXCEPTION '%', TG_ARGV[0];
END $$;
