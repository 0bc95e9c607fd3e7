-- The role of the desks. Every desk signs on to the database with a login of its own in kestrova_desk, and may do
-- with the books what the program does: read them, write them through the rules of the routines and the triggers,
-- and keep the users and their rights. It reads no password hash and writes no wait (045_sign_on.sql), owns
-- nothing, may create nothing in the books' schemas, and so lifts no guard (030_guarding.sql).
--
-- The role is the cluster's, so it may exist already, from another company's database. An owner that may not
-- create roles leaves it to an administrator, and the installer says so; the grants then follow at the first start
-- of the owner after the role is there. They are made again whole at every install, so that a right taken from the
-- program is taken from the desks too.
DO $$
BEGIN
  IF to_regrole('kestrova_desk') IS NULL THEN
    CREATE ROLE kestrova_desk NOLOGIN;
  END IF;
EXCEPTION WHEN insufficient_privilege THEN
  NULL;
END $$;

DO $$
BEGIN
  IF to_regrole('kestrova_desk') IS NULL THEN
    RETURN;
  END IF;
  REVOKE ALL ON ALL TABLES IN SCHEMA dba, sec FROM kestrova_desk;
  GRANT USAGE ON SCHEMA dba, sec TO kestrova_desk;
  GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA dba TO kestrova_desk;
  -- Written by the installer alone, as the owner.
  REVOKE INSERT, UPDATE, DELETE ON dba.schema_version, dba.KVConfig, dba.install_stamp,
         dba.install_triggers FROM kestrova_desk;
  -- The exception log is only ever added to.
  REVOKE UPDATE, DELETE ON dba.KVExceptionLog FROM kestrova_desk;
  GRANT USAGE ON ALL SEQUENCES IN SCHEMA dba TO kestrova_desk;
  GRANT SELECT (login, firstname, surname, level, usergroup, siteid1, siteid2, entity1, entity2, allrights),
        INSERT (login, firstname, surname, level, usergroup, siteid1, siteid2, entity1, entity2, allrights),
        UPDATE (login, firstname, surname, level, usergroup, siteid1, siteid2, entity1, entity2, allrights),
        DELETE
    ON sec.users TO kestrova_desk;
  GRANT SELECT, INSERT, UPDATE, DELETE ON sec.rights TO kestrova_desk;
END $$;
