-- Who may sign on, and what each user may do. Other tables name logins without a foreign key,
-- since the books outlive their users.

CREATE TABLE sec.users (
  login        dba.id12 PRIMARY KEY DEFAULT '',
  firstname    dba.text40 NOT NULL,
  surname      dba.text40 NOT NULL,
  level        integer NOT NULL DEFAULT 1,  -- 3 is a supervisor
  usergroup    integer NOT NULL DEFAULT 0,
  -- The bounds of the user's ranges need not be ids that exist.
  siteid1      dba.text10 COLLATE "C" NOT NULL,
  siteid2      dba.text10 COLLATE "C" NOT NULL,
  entity1      dba.text10 COLLATE "C" NOT NULL,
  entity2      dba.text10 COLLATE "C" NOT NULL,
  passwordhash text,                        -- null until a password is set
  allrights    dba.flag NOT NULL            -- what holds where sec.rights has no row: all or none
);
COMMENT ON TABLE sec.users IS 'users.';

CREATE TABLE sec.rights (
  login     dba.id12 REFERENCES sec.users ON UPDATE CASCADE ON DELETE CASCADE,
  accesskey dba.id80,
  mask      integer NOT NULL DEFAULT 0,
  PRIMARY KEY (login, accesskey)
);
COMMENT ON TABLE sec.rights IS 'rights: one bit for each right of the window with that access key.';

INSERT INTO dba.schema_version VALUES (4);
