-- The asset register: the assets, what belongs to them, and their balances.

CREATE TABLE dba.FA_Item (
  FA_ID         dba.id30 PRIMARY KEY DEFAULT '',
  AlternateID   dba.text50 NOT NULL,
  Description   dba.text255 NOT NULL,
  GroupID       dba.id10 NOT NULL REFERENCES dba.FA_Group ON UPDATE CASCADE,
  CategoryID    dba.id10 NOT NULL REFERENCES dba.FA_Category ON UPDATE CASCADE,
  GLGroupID     dba.id10 NOT NULL REFERENCES dba.FA_GLGroup ON UPDATE CASCADE,
  LocationID    dba.id10 NOT NULL REFERENCES dba.FA_Location ON UPDATE CASCADE,
  EntityID      dba.id10 NOT NULL REFERENCES dba.KVEntity ON UPDATE CASCADE,
  DeptID        dba.id10 NOT NULL REFERENCES dba.FA_Department ON UPDATE CASCADE,
  CaretakerID   dba.id10 REFERENCES dba.KVEmployee ON UPDATE CASCADE,
  ContactPerson dba.text50 NOT NULL,
  UnitID        dba.id10 REFERENCES dba.INUnit ON UPDATE CASCADE,
  Date_To_FA    date,
  UnderCons     smallint NOT NULL DEFAULT 0,

  -- How it is depreciated. FV is the salvage value, AgeInMo the life in months, and the methods are
  -- '1' Straight Line, '2' Declining Balance and '3' Sum of the Years Digit.
  Depreciate    dba.flag NOT NULL,
  FV_Comm1      dba.amount NOT NULL,
  FV_Comm2      dba.amount NOT NULL,
  FV_Tax1       dba.amount NOT NULL,
  FV_Tax2       dba.amount NOT NULL,
  AgeInMo       dba.amount NOT NULL,
  AgeInMoTax    dba.amount NOT NULL,
  DeprMtd       dba.text1 NOT NULL,
  DeprMtdTax    dba.text1 NOT NULL,
  Annualized    dba.flag NOT NULL,

  String1       dba.text255 NOT NULL,
  String2       dba.text255 NOT NULL,
  String3       dba.text255 NOT NULL,
  String4       dba.text255 NOT NULL,
  Numeric1      dba.amount NOT NULL,
  Numeric2      dba.amount NOT NULL,
  Numeric3      dba.amount NOT NULL,
  Numeric4      dba.amount NOT NULL,
  Date1         date,

  EntryDate     timestamp(0) DEFAULT localtimestamp(0),
  EntryUser     dba.text19 NOT NULL,
  ChangeUser    dba.text12 NOT NULL,

  -- Written only by the database, when an addition or a disposal is approved.
  Added         dba.flag NOT NULL,
  Date_Acquired date,
  OriginalPrice dba.amount NOT NULL,
  OrgCurrencyID dba.id3 REFERENCES dba.KVCurrency ON UPDATE CASCADE,
  Qty           dba.amount NOT NULL,
  Disposed      dba.flag NOT NULL,
  Date_Disposed date,
  -- The same, and of no concern to the windows: what depreciation needs to know of the addition.
  Date_Added    date,
  AddedQty      dba.amount NOT NULL,
  OpenBal_      dba.flag NOT NULL,

  CONSTRAINT asset_has_lives CHECK (AgeInMo > 0 AND AgeInMoTax > 0),
  CONSTRAINT asset_has_methods CHECK (DeprMtd IN ('1', '2', '3') AND DeprMtdTax IN ('1', '2', '3')),
  CONSTRAINT salvage_not_negative CHECK (least(FV_Comm1, FV_Comm2, FV_Tax1, FV_Tax2) >= 0)
);
CREATE INDEX ON dba.FA_Item (EntityID, FA_ID);
CREATE INDEX ON dba.FA_Item (Description, FA_ID);
CREATE INDEX ON dba.FA_Item (upper(FA_ID));
-- Worded as the addition's asset lookup words its filter, so that the lookup can use it.
CREATE INDEX fa_item_not_added ON dba.FA_Item (EntityID, FA_ID) WHERE coalesce(Added, 0) = 0;
COMMENT ON TABLE dba.FA_Item IS 'asset items.';
COMMENT ON CONSTRAINT asset_has_lives ON dba.FA_Item IS 'The age in months must be above 0 in both books.';
COMMENT ON CONSTRAINT asset_has_methods ON dba.FA_Item IS 'Choose a depreciation method for both books.';
COMMENT ON CONSTRAINT salvage_not_negative ON dba.FA_Item IS 'A salvage value must not be negative.';

CREATE TABLE dba.FA_ItemAdditionalRemarks (
  FA_ID   dba.id30 DEFAULT '' REFERENCES dba.FA_Item ON UPDATE CASCADE ON DELETE CASCADE,
  Number  integer DEFAULT 0,  -- the database replaces 0 by the next free number
  Remarks dba.text1000 NOT NULL,
  PRIMARY KEY (FA_ID, Number)
);
COMMENT ON TABLE dba.FA_ItemAdditionalRemarks IS 'asset remarks.';

CREATE TABLE dba.FA_ExtFiles (
  FA_ID    dba.id30 DEFAULT '' REFERENCES dba.FA_Item ON UPDATE CASCADE ON DELETE CASCADE,
  No_      integer DEFAULT 0,
  Picture_ dba.flag NOT NULL,
  Path_    dba.text255 NOT NULL,
  UseExe_  dba.flag NOT NULL,
  ExeName  dba.text255 NOT NULL,
  PRIMARY KEY (FA_ID, No_)
);
COMMENT ON TABLE dba.FA_ExtFiles IS 'external files: documents and pictures of an asset, by their paths.';

CREATE TABLE dba.FA_BOM (
  ParentID dba.id30 DEFAULT '' REFERENCES dba.FA_Item ON UPDATE CASCADE ON DELETE CASCADE,
  FA_ID    dba.id30 DEFAULT '' REFERENCES dba.FA_Item ON UPDATE CASCADE,
  SeqNo    smallint DEFAULT 0,
  PRIMARY KEY (ParentID, FA_ID, SeqNo)
);
CREATE INDEX ON dba.FA_BOM (FA_ID);
COMMENT ON TABLE dba.FA_BOM IS 'bill of material lines: FA_ID is a component of the asset ParentID.';

-- Every value stands four times: commercial and tax book, in company currency 1 and 2.
-- The view VFA_Balance adds NetBookValue1, NetBookValue2, NetBookValueTax1 and NetBookValueTax2.
CREATE TABLE dba.FA_Balance (
  FA_ID    dba.id30 REFERENCES dba.FA_Item ON UPDATE CASCADE ON DELETE CASCADE,
  PeriodID integer,  -- kept by a trigger on KVPeriod: a foreign key would slow a balance transfer by half

  -- Cost and accumulated depreciation when the period opens.
  BeginValue1 dba.amount, BeginValue2 dba.amount, BeginValueTax1 dba.amount, BeginValueTax2 dba.amount,
  AccDepr1    dba.amount, AccDepr2    dba.amount, AccDeprTax1    dba.amount, AccDeprTax2    dba.amount,

  -- The period's movements. Disposal is the book value that disposals took.
  Addition1   dba.amount, Addition2   dba.amount, AdditionTax1   dba.amount, AdditionTax2   dba.amount,
  Depr1       dba.amount, Depr2       dba.amount, DeprTax1       dba.amount, DeprTax2       dba.amount,
  AdjDB1      dba.amount, AdjDB2      dba.amount, AdjDBTax1      dba.amount, AdjDBTax2      dba.amount,
  AdjCR1      dba.amount, AdjCR2      dba.amount, AdjCRTax1      dba.amount, AdjCRTax2      dba.amount,
  Disposal1   dba.amount, Disposal2   dba.amount, DisposalTax1   dba.amount, DisposalTax2   dba.amount,

  -- Of no concern to the windows: the accumulated depreciation that disposals took, and the quantity
  -- held when the period ends.
  TakenDepr1  dba.amount, TakenDepr2  dba.amount, TakenDeprTax1  dba.amount, TakenDeprTax2  dba.amount,
  Qty         dba.amount,

  PRIMARY KEY (FA_ID, PeriodID)
);
CREATE INDEX ON dba.FA_Balance (PeriodID);
-- Tells whether a period has depreciation without reading its rows.
CREATE INDEX fa_balance_depreciated ON dba.FA_Balance (PeriodID)
  WHERE Depr1 <> 0 OR Depr2 <> 0 OR DeprTax1 <> 0 OR DeprTax2 <> 0;
COMMENT ON TABLE dba.FA_Balance IS 'balances: one row for each asset and period, written only by the database.';

CREATE TABLE dba.FA_OpenedPeriod (
  PeriodID integer PRIMARY KEY REFERENCES dba.KVPeriod ON DELETE CASCADE
);
COMMENT ON TABLE dba.FA_OpenedPeriod IS 'opened periods: those that the balances have been transferred to.';

INSERT INTO dba.schema_version VALUES (6);
