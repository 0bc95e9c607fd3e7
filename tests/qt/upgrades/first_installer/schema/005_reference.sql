-- The asset module's reference data: its setup, the four classifications, GL groups, transaction
-- types and the value lists of the extra fields.

CREATE TABLE dba.FA_Setup (
  ID                   integer PRIMARY KEY DEFAULT 1 CONSTRAINT one_setup_row CHECK (ID = 1),
  -- The cost-center dimension of each classification.
  CategoryCCNo         integer NOT NULL DEFAULT 0,
  GroupCCNo            integer NOT NULL DEFAULT 0,
  DeptCCNo             integer NOT NULL DEFAULT 0,
  LocationCCNo         integer NOT NULL DEFAULT 0,
  -- A blank caption hides its extra field.
  ItemString1Caption   dba.text25,
  ItemString2Caption   dba.text25,
  ItemString3Caption   dba.text25,
  ItemString4Caption   dba.text25,
  ItemNumeric1Caption  dba.text25,
  ItemNumeric2Caption  dba.text25,
  ItemNumeric3Caption  dba.text25,
  ItemNumeric4Caption  dba.text25,
  ItemDate1Caption     dba.text25,
  TransString1Caption  dba.text25,
  TransString2Caption  dba.text25,
  TransString3Caption  dba.text25,
  TransString4Caption  dba.text25,
  TransNumeric1Caption dba.text25,
  TransDate1Caption    dba.text25,
  -- 1: the extra field takes only the values of its list, FAHeader1 to FAHeader4.
  TransString1Lookup   dba.flag NOT NULL,
  TransString2Lookup   dba.flag NOT NULL,
  TransString3Lookup   dba.flag NOT NULL,
  TransString4Lookup   dba.flag NOT NULL
);
COMMENT ON TABLE dba.FA_Setup IS 'module settings: a single row.';
COMMENT ON CONSTRAINT one_setup_row ON dba.FA_Setup IS 'There is only one setup row, and its ID is 1.';

-- Classifications ----------------------------------------------------------------------------------

CREATE TABLE dba.FA_ParentCategory (
  ParentID    dba.id10 PRIMARY KEY DEFAULT '',
  Description dba.text50 NOT NULL
);
CREATE TABLE dba.FA_ParentGroup (LIKE dba.FA_ParentCategory INCLUDING ALL);
CREATE TABLE dba.FA_ParentLocation (LIKE dba.FA_ParentCategory INCLUDING ALL);
COMMENT ON TABLE dba.FA_ParentCategory IS 'parent categories.';
COMMENT ON TABLE dba.FA_ParentGroup IS 'parent groups.';
COMMENT ON TABLE dba.FA_ParentLocation IS 'parent locations.';

CREATE TABLE dba.FA_Category (
  CategoryID  dba.id10 PRIMARY KEY DEFAULT '',
  Description dba.text50 NOT NULL,
  ParentID    dba.id10 NOT NULL REFERENCES dba.FA_ParentCategory ON UPDATE CASCADE,
  CCNo        integer,
  CCID        dba.id10,
  -- An automatic asset id is the prefix and the next number in CL digits.
  Prefix      dba.text4 NOT NULL,
  NextNo      integer NOT NULL DEFAULT 0,
  CL          integer NOT NULL DEFAULT 0,
  -- What a new asset of the category starts with.
  CaretakerID dba.id10 REFERENCES dba.KVEmployee ON UPDATE CASCADE,
  UnitID      dba.id10 REFERENCES dba.INUnit ON UPDATE CASCADE,
  AgeInMo     dba.amount NOT NULL,
  AgeInMoTax  dba.amount NOT NULL,
  DeprMtd     dba.text1 NOT NULL CHECK (DeprMtd IN ('', '1', '2', '3')),
  DeprMtdTax  dba.text1 NOT NULL CHECK (DeprMtdTax IN ('', '1', '2', '3')),
  FOREIGN KEY (CCNo, CCID) REFERENCES dba.GLCostCenter ON UPDATE CASCADE
);
CREATE INDEX ON dba.FA_Category (ParentID, CategoryID);
COMMENT ON TABLE dba.FA_Category IS 'categories.';

CREATE TABLE dba.FA_Group (
  GroupID     dba.id10 PRIMARY KEY DEFAULT '',
  Description dba.text50 NOT NULL,
  ParentID    dba.id10 NOT NULL REFERENCES dba.FA_ParentGroup ON UPDATE CASCADE,
  CCNo        integer,
  CCID        dba.id10,
  FOREIGN KEY (CCNo, CCID) REFERENCES dba.GLCostCenter ON UPDATE CASCADE
);
CREATE INDEX ON dba.FA_Group (ParentID, GroupID);
COMMENT ON TABLE dba.FA_Group IS 'groups.';

CREATE TABLE dba.FA_Location (
  LocationID    dba.id10 PRIMARY KEY DEFAULT '',
  Description   dba.text255 NOT NULL,
  ContactPerson dba.text50 NOT NULL,
  Address       dba.text255 NOT NULL,
  City          dba.text50 NOT NULL,
  State         dba.text50 NOT NULL,
  CountryID     dba.id2 REFERENCES dba.KVCountry ON UPDATE CASCADE,
  Phones        dba.text50 NOT NULL,
  Fax           dba.text50 NOT NULL,
  Email         dba.text50 NOT NULL,
  ParentID      dba.id10 NOT NULL REFERENCES dba.FA_ParentLocation ON UPDATE CASCADE,
  SiteID        dba.id10 REFERENCES dba.KVSite ON UPDATE CASCADE,
  CCNo          integer,
  CCID          dba.id10,
  FOREIGN KEY (CCNo, CCID) REFERENCES dba.GLCostCenter ON UPDATE CASCADE
);
CREATE INDEX ON dba.FA_Location (ParentID, LocationID);
COMMENT ON TABLE dba.FA_Location IS 'locations.';

CREATE TABLE dba.FA_Department (
  DeptID      dba.id10 PRIMARY KEY DEFAULT '',
  Description dba.text50 NOT NULL,
  CCNo        integer,
  CCID        dba.id10,
  FOREIGN KEY (CCNo, CCID) REFERENCES dba.GLCostCenter ON UPDATE CASCADE
);
COMMENT ON TABLE dba.FA_Department IS 'departments.';

-- GL groups ----------------------------------------------------------------------------------------

CREATE TABLE dba.FA_GLGroup (
  ID          dba.id10 PRIMARY KEY DEFAULT '',
  Description dba.text50 NOT NULL,
  CalcOption  smallint NOT NULL DEFAULT 0 CHECK (CalcOption BETWEEN 0 AND 2),  -- 1 Full, 2 Prorate
  CutOffDate  smallint NOT NULL DEFAULT 0 CONSTRAINT cut_off_is_a_day CHECK (CutOffDate BETWEEN 0 AND 31)
);
COMMENT ON TABLE dba.FA_GLGroup IS 'GL groups: which accounts an asset is booked to, and when its life starts.';
COMMENT ON CONSTRAINT cut_off_is_a_day ON dba.FA_GLGroup IS 'The cut-off date must lie from 0 to 31.';

CREATE TABLE dba.FA_GLGroupDtl (
  ID           dba.id10 DEFAULT '' REFERENCES dba.FA_GLGroup ON UPDATE CASCADE ON DELETE CASCADE,
  EntityID     dba.id10 DEFAULT '' REFERENCES dba.KVEntity ON UPDATE CASCADE,
  FA_Acc       integer REFERENCES dba.GLCOA ON UPDATE CASCADE,
  AccDepr_Acc  integer REFERENCES dba.GLCOA ON UPDATE CASCADE,
  DeprExp_Acc  integer REFERENCES dba.GLCOA ON UPDATE CASCADE,
  GainLoss_Acc integer REFERENCES dba.GLCOA ON UPDATE CASCADE,
  FA_Temp_Acc  integer REFERENCES dba.GLCOA ON UPDATE CASCADE,
  FA_Sales_Acc integer REFERENCES dba.GLCOA ON UPDATE CASCADE,
  PRIMARY KEY (ID, EntityID)
);
COMMENT ON TABLE dba.FA_GLGroupDtl IS 'GL group details: the six accounts of a GL group in one entity.';

-- Transaction types --------------------------------------------------------------------------------

CREATE TABLE dba.FA_TRType (
  TrType      dba.id5 PRIMARY KEY DEFAULT '',
  SiteID      dba.id10 NOT NULL REFERENCES dba.KVSite ON UPDATE CASCADE,
  Description dba.text40 NOT NULL,
  -- '1' Manual, '2' Continuous, '3' Periodic, '4' YYMM, '5' YYYY
  Numbering   dba.text1 NOT NULL CHECK (Numbering IN ('', '1', '2', '3', '4', '5')),
  -- 1 addition, 3 disposal, 5 debit adjustment, 6 credit adjustment, 20 transfer
  TransCode   smallint NOT NULL DEFAULT 0 CONSTRAINT type_has_a_kind CHECK (TransCode IN (1, 3, 5, 6, 20)),
  AppSetID    dba.id10 REFERENCES dba.KVApprovalSet ON UPDATE CASCADE,
  XRType      dba.id5 REFERENCES dba.KVXRType ON UPDATE CASCADE,
  XRTypeTax   dba.id5 REFERENCES dba.KVXRType ON UPDATE CASCADE,
  CL          integer NOT NULL DEFAULT 0 CONSTRAINT counter_length_not_negative CHECK (CL >= 0),
  System_     dba.flag NOT NULL,
  EntityID    dba.id10 NOT NULL REFERENCES dba.KVEntity ON UPDATE CASCADE,
  OpenBal_    dba.flag NOT NULL
);
COMMENT ON TABLE dba.FA_TRType IS 'transaction types.';
COMMENT ON CONSTRAINT type_has_a_kind ON dba.FA_TRType IS 'Choose the transaction code of the type.';
COMMENT ON CONSTRAINT counter_length_not_negative ON dba.FA_TRType
  IS 'The counter length must not be negative.';

CREATE TABLE dba.FA_TRTypeUsers (
  TrType  dba.id5 DEFAULT '' REFERENCES dba.FA_TRType ON UPDATE CASCADE ON DELETE CASCADE,
  LoginID dba.id12 DEFAULT '',
  PRIMARY KEY (TrType, LoginID)
);
COMMENT ON TABLE dba.FA_TRTypeUsers IS 'users of a transaction type.';

CREATE TABLE dba.FA_Numbering (
  TrType dba.id5 REFERENCES dba.FA_TRType ON UPDATE CASCADE ON DELETE CASCADE,
  SeqSet dba.text4,  -- blank under continuous numbering: the one key that may be
  NextNo integer NOT NULL DEFAULT 1 CONSTRAINT counter_not_negative CHECK (NextNo >= 0),
  PRIMARY KEY (TrType, SeqSet)
);
COMMENT ON TABLE dba.FA_Numbering IS 'number sequences: the counters of a transaction type.';
COMMENT ON CONSTRAINT counter_not_negative ON dba.FA_Numbering IS 'The next number must not be negative.';

-- Value lists. A transaction keeps the text itself, so nothing refers to these rows. -----------------

CREATE TABLE dba.FAHeader1 (
  ID          dba.id80 PRIMARY KEY DEFAULT '',
  Description dba.text255 NOT NULL,
  Blocked     dba.flag
);
CREATE TABLE dba.FAHeader2 (LIKE dba.FAHeader1 INCLUDING ALL);
CREATE TABLE dba.FAHeader3 (LIKE dba.FAHeader1 INCLUDING ALL);
CREATE TABLE dba.FAHeader4 (LIKE dba.FAHeader1 INCLUDING ALL);
COMMENT ON TABLE dba.FAHeader1 IS 'values of extra field 1.';
COMMENT ON TABLE dba.FAHeader2 IS 'values of extra field 2.';
COMMENT ON TABLE dba.FAHeader3 IS 'values of extra field 3.';
COMMENT ON TABLE dba.FAHeader4 IS 'values of extra field 4.';

INSERT INTO dba.schema_version VALUES (5);
