-- Tables of the suite's other modules, with no more columns than the asset module looks at.

-- The addition list asks whether the inventory document behind an addition is posted.
CREATE TABLE dba.INTransHdr (
  SiteID    dba.id10,
  Sys       integer,
  TransCode smallint NOT NULL,  -- 1 receiving, 6 credit adjustment
  Void_     dba.flag NOT NULL,
  Posted    dba.flag NOT NULL,
  PRIMARY KEY (SiteID, Sys)
);
CREATE TABLE dba.INTransDtl (
  SiteID dba.id10 NOT NULL,
  Sys    integer NOT NULL,
  FA_No  dba.id15,
  FOREIGN KEY (SiteID, Sys) REFERENCES dba.INTransHdr ON UPDATE CASCADE ON DELETE CASCADE
);
CREATE INDEX ON dba.INTransDtl (FA_No);
COMMENT ON TABLE dba.INTransHdr IS 'inventory transactions.';
COMMENT ON TABLE dba.INTransDtl IS 'inventory transaction lines.';

-- The caretaker form asks whether any of these names an employee.
CREATE TABLE dba.CATRHdr          (EmployeeID  dba.id10 REFERENCES dba.KVEmployee ON UPDATE CASCADE);
CREATE TABLE dba.MF_ShiftDtl      (EmployeeID  dba.id10 REFERENCES dba.KVEmployee ON UPDATE CASCADE);
CREATE TABLE dba.PRTransHdr       (RequestorID dba.id10 REFERENCES dba.KVEmployee ON UPDATE CASCADE);
CREATE TABLE dba.MF_OrderHdr      (RequestorID dba.id10 REFERENCES dba.KVEmployee ON UPDATE CASCADE);
CREATE TABLE dba.MF_OrderPurchase (RequestorID dba.id10 REFERENCES dba.KVEmployee ON UPDATE CASCADE);
CREATE TABLE dba.MF_PRTransHdr    (RequestorID dba.id10 REFERENCES dba.KVEmployee ON UPDATE CASCADE);
CREATE TABLE dba.INLoadSheet      (DriverID    dba.id10 REFERENCES dba.KVEmployee ON UPDATE CASCADE,
                                   AssistantID dba.id10 REFERENCES dba.KVEmployee ON UPDATE CASCADE);
CREATE TABLE dba.KVDispatch       (DriverID    dba.id10 REFERENCES dba.KVEmployee ON UPDATE CASCADE,
                                   AssistantID dba.id10 REFERENCES dba.KVEmployee ON UPDATE CASCADE);
COMMENT ON TABLE dba.CATRHdr IS 'cash transactions.';
COMMENT ON TABLE dba.MF_ShiftDtl IS 'manufacturing shifts.';
COMMENT ON TABLE dba.PRTransHdr IS 'purchase requests.';
COMMENT ON TABLE dba.MF_OrderHdr IS 'manufacturing orders.';
COMMENT ON TABLE dba.MF_OrderPurchase IS 'manufacturing purchases.';
COMMENT ON TABLE dba.MF_PRTransHdr IS 'manufacturing purchase requests.';
COMMENT ON TABLE dba.INLoadSheet IS 'load sheets.';
COMMENT ON TABLE dba.KVDispatch IS 'dispatches.';

-- The library declares these and reads nothing from them.
CREATE TABLE dba.KVYear     (Year       smallint PRIMARY KEY);
CREATE TABLE dba.APGLGroup  (ID         dba.id10 PRIMARY KEY);
CREATE TABLE dba.APSupplier (SupplierID dba.id10 PRIMARY KEY);
CREATE TABLE dba.GLCashFlow (ID         dba.id10 PRIMARY KEY);
CREATE TABLE dba.GLCFGroup2 (ID         dba.id10 PRIMARY KEY);
COMMENT ON TABLE dba.KVYear IS 'financial years.';
COMMENT ON TABLE dba.APGLGroup IS 'supplier GL groups.';
COMMENT ON TABLE dba.APSupplier IS 'suppliers.';
COMMENT ON TABLE dba.GLCashFlow IS 'cash-flow items.';
COMMENT ON TABLE dba.GLCFGroup2 IS 'cash-flow groups.';

INSERT INTO dba.schema_version VALUES (10);
